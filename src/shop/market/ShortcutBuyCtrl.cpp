/*
 * Carries what outlasts a single quick-buy screen: the way back and the saved scroll position,
 * while the kind to list is handed on to ShopPartManager. preScreen() has to be called before the
 * player leaves, or gotoPreScreen() ends in the main scene.
 */
#include "shop/market/ShortcutBuyCtrl.h"

#include "platform/core/Singleton.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "shop/data/ShopPartManager.h"
#include "shop/market/BadgeShopCtrl.h"
#include "shop/market/ShortcutBuyScreen.h"

namespace game {

ShortcutBuyCtrl& ShortcutBuyCtrl::getInstance() { return platform::Singleton<ShortcutBuyCtrl>::getInstance(); }

ShortcutBuyCtrl::ShortcutBuyCtrl() { m_moduleName = ScreenManager::SHORTCUTBUY_SCREEN; }

void ShortcutBuyCtrl::setType(int32_t kind) { ShopPartManager::getInstance().shortcutType = kind; }

void ShortcutBuyCtrl::preScreen(const std::string& ctrlName) { return_ = ctrlName; }

void ShortcutBuyCtrl::openView(std::any data) {
  BadgeShopCtrl::getInstance().sendSalesCount();
  AModuleCtrl::openView(std::move(data));
}

void ShortcutBuyCtrl::gotoPreScreen() {
  if (return_) {
    CtrlRegistry::open(*return_);
    return;
  }
  ScreenManager::getInstance().gotoMainScene();
}

std::shared_ptr<ShortcutBuyScreen> ShortcutBuyCtrl::screen() const {
  // Null when there is no view, or when it is of another type.
  return std::dynamic_pointer_cast<ShortcutBuyScreen>(getView());
}

void ShortcutBuyCtrl::saveLogV() {
  // Without a screen or a list, logV keeps its former value.
  if (auto s = screen(); s && s->list()) logV = s->list()->verticalScrollPosition();
}

}  // namespace game
