#include "shop/market/SecretShopCtrl.h"

#include <vector>

#include "cards/ShopOpenData.h"
#include "platform/core/Singleton.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "shop/data/ProtocalShopInfo.h"
#include "shop/market/BadgeShopCtrl.h"
#include "shop/market/ShopClass.h"

namespace game {

namespace {

struct Instances {
  std::shared_ptr<SecretShopCtrl> live;
  std::vector<std::shared_ptr<SecretShopCtrl>> retired;
};

Instances& instances() { return platform::Singleton<Instances>::getInstance(); }

}  // namespace

SecretShopCtrl& SecretShopCtrl::getInstance() {
  auto& all = instances();
  all.retired.clear();
  if (!all.live) all.live = std::make_shared<SecretShopCtrl>();
  return *all.live;
}

bool SecretShopCtrl::exists() { return platform::Singleton<Instances>::exists() && instances().live; }

SecretShopCtrl::SecretShopCtrl() { m_moduleName = ScreenManager::SHOP_SCREEN; }

void SecretShopCtrl::openView(std::any data) {
  AModuleCtrl::openView(std::move(data));
  // Asked on every open, also when the frame is shown already.
  sendSecretShop();
  BadgeShopCtrl::getInstance().sendSalesCount();
}

void SecretShopCtrl::preScreen(const std::string& ctrlName, std::any value) {
  _preScreenCtrl = ctrlName;
  _preScreenCard = std::move(value);
}

int32_t SecretShopCtrl::tabOf(const std::any& data) {
  int32_t tab = 0;
  if (const auto* i = std::any_cast<int32_t>(&data))
    tab = *i;
  else if (const auto* d = std::any_cast<ShopOpenData>(&data))
    tab = d->shopindex;
  return tab == 1 || tab == 2 ? tab : 0;
}

void SecretShopCtrl::closeFrame() {
  if (const auto* d = std::any_cast<ShopOpenData>(&openData()); d && d->callback) {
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
  ShopClass::getInstance().getLogVs();
  ProtocalShopInfo::getInstance().sendBuySecretShop(rowId, slot);
}

void SecretShopCtrl::dispose() {
  AModuleCtrl::dispose();
  _preScreenCtrl.reset();
  _preScreenCard.reset();
  auto& all = instances();
  if (all.live.get() == this) {
    all.retired.push_back(all.live);
    all.live.reset();
  }
}

}  // namespace game
