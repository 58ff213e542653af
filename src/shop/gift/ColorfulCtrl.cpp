/*
 * Switches the gift window between its tabs and passes state changes on to the tab on show.
 * changeViewTab removes the old tab before it makes the new one, so at most one of the four tab
 * pointers is set. The refresh methods rely on this: they do nothing unless their own tab is open.
 */
#include "shop/gift/ColorfulCtrl.h"

#include "platform/core/Singleton.h"
#include "shell/screens/ScreenManager.h"
#include "shop/gift/ColorfulModel.h"
#include "shop/gift/ColorfulTabs.h"
#include "shop/gift/ColorfulView.h"
#include "shop/gift/GiftQueries.h"

namespace game {

ColorfulCtrl& ColorfulCtrl::getInstance() { return platform::Singleton<ColorfulCtrl>::getInstance(); }

ColorfulCtrl::ColorfulCtrl() { m_moduleName = ScreenManager::COLORFUL_SCREEN; }

bool ColorfulCtrl::getColorfulCanGet() { return GiftQueries::colorfulCanGet(); }

std::shared_ptr<ColorfulView> ColorfulCtrl::view() const { return std::dynamic_pointer_cast<ColorfulView>(getView()); }

void ColorfulCtrl::dropTabs() {
  auto drop = [](auto& v) {
    if (!v) return;
    // The pointer is moved to a local first, so the member is already empty while the removal
    // runs, and the view lives until the removal is done.
    auto keep = std::move(v);
    keep->removeFromParent(true);
  };
  drop(_openView);
  drop(_sevenView);
  drop(_accumulatedView);
  drop(_exchangeView);
}

void ColorfulCtrl::changeViewTab(int tab) {
  auto window = view();
  // Checked before dropTabs, so a bad tab number leaves the current tab in place.
  if (!window || tab < 0 || tab >= TABS) return;
  dropTabs();
  std::shared_ptr<platform::DisplayObject> made;
  switch (tab) {
    case 0:
      made = _openView = std::make_shared<OpenGiftView>();
      break;
    case 1:
      made = _sevenView = std::make_shared<SevenGiftView>();
      break;
    case 2:
      made = _accumulatedView = std::make_shared<AccumulatedGiftView>();
      break;
    default:
      made = _exchangeView = std::make_shared<ExchangeView>();
      break;
  }
  window->addTab(made);
}

void ColorfulCtrl::saveAccType() {
  // The scroll position can be read only while the tab is open, so this has to be called before
  // changeViewTab or dispose drops it.
  if (_accumulatedView && _accumulatedView->list)
    ColorfulModel::getInstance().accType = _accumulatedView->list->verticalScrollPosition();
}

void ColorfulCtrl::refreshOpenGiftState() {
  if (_openView) _openView->setBtnState();
}
void ColorfulCtrl::refreshSevenGiftState() {
  if (_sevenView) _sevenView->setBtnState();
}
void ColorfulCtrl::refreshAccumulatedGiftState() {
  if (_accumulatedView) _accumulatedView->setBtnState();
}

void ColorfulCtrl::dispose() {
  // The controller is a singleton and outlives its screen; dropping the tabs here leaves no old
  // view behind for the next opening.
  dropTabs();
  AModuleCtrl::dispose();
}

}  // namespace game
