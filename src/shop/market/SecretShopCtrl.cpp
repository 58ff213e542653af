/*
 * Runs the shop frame: opening it requests fresh shop data, and closing it picks where the player
 * goes next. A caller that wants the player back stores a controller name and value through
 * preScreen, which closeFrame reads and dispose forgets. The send methods pass their requests on
 * to ProtocalShopInfo.
 */
#include "shop/market/SecretShopCtrl.h"

#include "cards/ShopOpenData.h"
#include "shell/modulebase/ScreenBoundInstance.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "shop/data/ProtocalShopInfo.h"
#include "shop/market/BadgeShopCtrl.h"
#include "shop/market/ShopClass.h"

namespace game {

SecretShopCtrl& SecretShopCtrl::getInstance() { return ScreenBoundInstance<SecretShopCtrl>::get(); }

bool SecretShopCtrl::exists() { return ScreenBoundInstance<SecretShopCtrl>::exists(); }

SecretShopCtrl::SecretShopCtrl() { m_moduleName = ScreenManager::SHOP_SCREEN; }

void SecretShopCtrl::openView(std::any data) {
  AModuleCtrl::openView(std::move(data));
  // Asked on every open, also when the frame is shown already.
  sendSecretShop();
  BadgeShopCtrl::getInstance().sendSalesCount();
}

void SecretShopCtrl::preScreen(const std::string& ctrlName, std::any value) {
  // A call without a value also drops the value kept before.
  _preScreenCtrl = ctrlName;
  _preScreenCard = std::move(value);
}

int32_t SecretShopCtrl::tabOf(const std::any& data) {
  int32_t tab = 0;
  if (const auto* i = std::any_cast<int32_t>(&data))
    tab = *i;
  else if (const auto* d = std::any_cast<ShopOpenData>(&data))
    tab = d->shopindex;
  // An index outside the known tabs falls back to the first: 2 stays 2, while 3 or -1 gives 0.
  return tab == 1 || tab == 2 ? tab : 0;
}

void SecretShopCtrl::closeFrame() {
  if (const auto* d = std::any_cast<ShopOpenData>(&openData()); d && d->callback) {
    // Copied because the callback may close this screen and with it the data it was read from.
    auto callback = d->callback;
    auto params = d->callbackparams;
    callback(params);
    return;
  }
  if (_preScreenCtrl) {
    const std::string name = *_preScreenCtrl;
    const std::any value = _preScreenCard;
    CtrlRegistry::open(name, value);
    return;
  }
  ScreenManager::getInstance().gotoMainScene(std::string("fromShopBack"));
}

void SecretShopCtrl::sendSecretShop() { ProtocalShopInfo::getInstance().sendSecretShop(); }

void SecretShopCtrl::sendRefSecretShop(int32_t type, int kind) {
  ProtocalShopInfo::getInstance().sendRefSecretShop(type, kind);
}

void SecretShopCtrl::sendBuySecretShop(int32_t rowId, int32_t slot) {
  // The scroll position is saved before the request, since the answer redraws the list.
  ShopClass::getInstance().getLogVs();
  ProtocalShopInfo::getInstance().sendBuySecretShop(rowId, slot);
}

void SecretShopCtrl::dispose() {
  AModuleCtrl::dispose();
  _preScreenCtrl.reset();
  _preScreenCard.reset();
  // Comes last because this instance may be gone once it is retired.
  ScreenBoundInstance<SecretShopCtrl>::retire(this);
}

}  // namespace game
