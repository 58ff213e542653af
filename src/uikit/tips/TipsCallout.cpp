/*
 * Decides on each stage touch whether an open tip closes, first for touches on the tip itself and
 * then for those outside it.
 */
#include "uikit/tips/TipsCallout.h"

#include "platform/controls/PopUpManager.h"
#include "uikit/tips/TipsBag.h"
#include "uikit/tips/TipsManager.h"

namespace game {

std::shared_ptr<platform::Callout> TipsCallout::defaultCalloutFactory() {
  auto c = std::make_shared<TipsCallout>();
  c->setCloseOnTouchBeganOutside(true);
  c->setCloseOnTouchEndedOutside(true);
  c->setCloseOnKeys({BACK_KEY, ESCAPE_KEY});
  return c;
}

void TipsCallout::onStageTouch(platform::TouchEvent& e) {
  if (!isOpen()) return;
  auto bag = TipsBag::of(this);
  const bool clickPass = bag && bag->boolOr(TipsManager::PROP_CALLOUT_CLICK_PASS, false);
  // Closing may drop the last outside reference to this callout; the handle keeps it alive until
  // the method returns.
  auto keep = handle();
  for (const auto& t : e.touches()) {
    if (!t->isTouching(this)) continue;
    if (clickPass) continue;
    if (t->phase == platform::TouchPhase::Began || t->phase == platform::TouchPhase::Ended) {
      close(disposeOnSelfClose());
      return;
    }
  }
  // The pass above ignores readiness; only outside touches wait for it.
  if (!isReadyToClose()) return;
  if (platform::PopUpManager::exists() && platform::PopUpManager::getInstance().isPopUp(this) &&
      !platform::PopUpManager::getInstance().isTopLevelPopUp(this))
    return;
  auto source = origin();
  for (const auto& t : e.touches()) {
    if (t->isTouching(this)) continue;
    // If the tip closed here, TipsManager would no longer find it open and would take the same
    // press as a request to open it again.
    if (source && t->isTouching(source.get())) continue;
    if ((t->phase == platform::TouchPhase::Began && closeOnTouchBeganOutside()) ||
        (t->phase == platform::TouchPhase::Ended && closeOnTouchEndedOutside())) {
      close(disposeOnSelfClose());
      return;
    }
  }
}

}  // namespace game
