/*
 * Connects the shell's and the session's hooks to the kit's own dialog, messages, wait box and
 * tips. The session passes its wait label as a std::any, which is resolved to a LoadMC before its
 * text is set. Tip texts travel another way: they are stored as properties in the target's
 * TipsBag, under the keys that TipsManager defines.
 */
#include "uikit/UiKitWiring.h"

#include "platform/core/Log.h"
#include "session/SessionHooks.h"
#include "shell/root/frontViews.h"
#include "shell/screens/ScreenManager.h"
#include "uikit/alert/Alert.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/settings/SystemCtrl.h"
#include "uikit/settings/SystemView.h"
#include "uikit/tips/TipsManager.h"
#include "uikit/widgets/LoadMC.h"

namespace game {

namespace {

// any_cast matches only the exact stored type, so a LoadMC held as a DisplayObject pointer needs
// its own test and a dynamic_cast. The result is borrowed, so whoever holds the label must keep
// the box alive. An empty any, or an object of another class, gives null.
LoadMC* loadBoxOf(const std::any& label) {
  if (const auto* box = std::any_cast<std::shared_ptr<LoadMC>>(&label)) return box->get();
  if (const auto* obj = std::any_cast<std::shared_ptr<platform::DisplayObject>>(&label))
    return dynamic_cast<LoadMC*>(obj->get());
  if (const auto* raw = std::any_cast<LoadMC*>(&label)) return *raw;
  return nullptr;
}

}  // namespace

void UiKitWiring::install() {
  MessageCtrl::watchMainScene();
  ScreenManager::registerScreen(SystemCtrl::SCREEN_ID, [] { return std::make_shared<SystemView>(); });
  frontViews::createLoadBox = [](const std::string& text) -> std::shared_ptr<platform::DisplayObject> {
    return std::make_shared<LoadMC>(text);
  };

  auto& session = SessionHooks::instance();
  session.alertShow = [](const AlertRequest& a) {
    Alert::show(a.text, a.title, a.type, a.okFunction, a.cancelFunction, a.okLabel, a.noLabel);
  };
  session.showMessage = [](const std::string& text, int32_t type, const std::string& color) {
    MessageCtrl::getInstance().showMessage(text, type, color);
  };
  session.setLoadMcInfo = [](const std::any& label, const std::string& text) {
    if (auto* box = loadBoxOf(label)) {
      box->setInfo(text);
    } else {
      platform::log::debug("wait label: {} (no wait box to show it)", text);
    }
  };
  session.setUpTips = [](const std::shared_ptr<platform::DisplayObject>& target, const std::string& direction) {
    TipsManager::getIns().setUpTips(target, direction);
  };
  session.setTipsData = [](const std::shared_ptr<platform::DisplayObject>& target, const TextTip& tip) {
    // The bag is attached to the target itself, so there is nowhere to store a tip without one.
    if (!target) return;
    auto bag = TipsBag::ensure(target.get());
    bag->set(TipsManager::PROP_TYPE, static_cast<int>(tip.tipsType));
    bag->set(TipsManager::PROP_DATA, TextTipData{tip.text, tip.width, tip.height, tip.hAlign, tip.vAlign});
    bag->set(TipsManager::PROP_PADDINGS, tip.paddings);
  };
}

}  // namespace game
