/*
 * Ties the shop frame and quick-buy to the names and screen ids by which other modules open them.
 * The two entry classes hold no state: they fetch the controller on each call, so a registered
 * entry keeps working after a controller went with its screen.
 */
#include "shop/market/MarketWiring.h"

#include <any>
#include <memory>
#include <string>

#include "cards/CardsHooks.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "shop/market/SecretShopCtrl.h"
#include "shop/market/ShopMainScreen.h"
#include "shop/market/ShortcutBuyCtrl.h"
#include "shop/market/ShortcutBuyScreen.h"

namespace game {

namespace {

// The registry's face of the shop frame's controller, whose instance goes with its screen.
class SecretShopEntry : public IViewCtrl {
 public:
  void openView(std::any data) override { SecretShopCtrl::getInstance().openView(std::move(data)); }
  void preScreen(const std::string& ctrlName) override { SecretShopCtrl::getInstance().preScreen(ctrlName); }
};

// Quick-buy opens with its kind; the caller names the controller to come back to first.
class ShortcutBuyEntry : public IViewCtrl {
 public:
  void openView(std::any data) override {
    auto& ctrl = ShortcutBuyCtrl::getInstance();
    // The pointer form of any_cast gives null unless the data holds exactly an int32_t; the kind
    // set earlier then stays.
    if (const auto* kind = std::any_cast<int32_t>(&data)) ctrl.setType(*kind);
    ctrl.openView();
  }
  void preScreen(const std::string& ctrlName) override { ShortcutBuyCtrl::getInstance().preScreen(ctrlName); }
};

}  // namespace

void MarketWiring::install() {
  CtrlRegistry::add(SecretShopCtrl::NAME, std::make_shared<SecretShopEntry>());
  ScreenManager::registerScreen(ScreenManager::SHOP_SCREEN, [] { return std::make_shared<ShopMainScreen>(); });
  CtrlRegistry::add(ShortcutBuyCtrl::NAME, std::make_shared<ShortcutBuyEntry>());
  ScreenManager::registerScreen(ScreenManager::SHORTCUTBUY_SCREEN,
                                [] { return std::make_shared<ShortcutBuyScreen>(); });
  auto& cards = CardsHooks::instance();
  // This hook also passes the value to return with, which the registry's preScreen has no
  // parameter for.
  cards.shopPreScreen = [](const std::string& ctrlName, const std::any& data) {
    SecretShopCtrl::getInstance().preScreen(ctrlName, data);
  };
  // The tab travels as an int32_t, the type tabOf looks for.
  cards.shopOpenView = [](int32_t tab) { SecretShopCtrl::getInstance().openView(tab); };
}

}  // namespace game
