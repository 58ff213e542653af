/*
 * Holds the recharge options and leads a choice from the list to the payment adapter. showPay
 * opens or refreshes the list; a row's button calls showBuyItem, which either opens the dialog or
 * goes straight to buyItem, and the dialog's buttons call buyItem too. The list is held weakly, so
 * the screen's child list decides how long it lives.
 */
#include "shop/pay/PayCtrl.h"

#include <stdexcept>

#include "login/loginsdk/KarvexANESDK.h"
#include "login/loginsdk/LoginSDKCtrl.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/startup/Global.h"
#include "shop/pay/PayView.h"

namespace game {

namespace {

int liveInstances = 0;

// Ten diamonds per unit of price: money 6 gives coin 60, a product id ending in "60" and the title
// "60钻石".
PayProduct option(int32_t money, int32_t plus) {
  PayProduct p;
  p.money = money;
  p.coin = money * 10;
  p.plus = plus;
  p.productid = "com.karvex.quor.coin_" + std::to_string(p.coin);
  p.title = std::to_string(p.coin) + "钻石";
  return p;
}

}  // namespace

// Dearest first. The dialog takes the front entry as its top option, so the order matters.
const std::vector<PayProduct> PayCtrl::PAY_OPTIONS = {option(618, 927), option(518, 621), option(418, 418),
                                                      option(208, 166), option(108, 64),  option(50, 25),
                                                      option(30, 12),   option(12, 3),    option(6, 1)};

PayCtrl& PayCtrl::getInstance() { return platform::Singleton<PayCtrl>::getInstance(); }

PayCtrl::PayCtrl() {
  // Throws before counting, and a constructor that throws runs no destructor, so the count stays
  // right.
  if (liveInstances > 0) throw std::logic_error("mult instance");
  ++liveInstances;
}

PayCtrl::~PayCtrl() { --liveInstances; }

std::shared_ptr<PayView> PayCtrl::view() const {
  auto v = view_.lock();
  // A list that is still referenced somewhere but has no parent counts as closed.
  return v && v->parent() ? v : nullptr;
}

void PayCtrl::showPay() {
  auto screen = Global::navigator ? Global::navigator->activeScreen() : nullptr;
  auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(screen);
  if (!holder) {
    platform::log::warn("recharge list asked for with no screen to show it on");
    return;
  }
  auto v = view();
  if (!v) {
    v = std::make_shared<PayView>();
    // Must come before updateData, which does nothing until the list control exists.
    v->configUI();
    view_ = v;
  }
  v->updateData();
  holder->addChild(v);  // on top, also when it was open already
  auto sdk = LoginSDKCtrl::currentSDK();
  if (GameConfig::Platform == 6)
    if (auto iap = std::dynamic_pointer_cast<KarvexANESDK>(sdk)) iap->loadProducts();
}

void PayCtrl::showBuyItem(const PayProduct& data) {
  auto v = view();
  if (!v) return;
  // Without a player record the purchase goes ahead directly, with no dialog.
  if (platform::Singleton<PlayerCtrl>::exists() && PlayerCtrl::getInstance().playerData.Player_Pay <= 0)
    v->showBuyItem(data);
  else
    buyItem(data);
}

void PayCtrl::buyItem(const PayProduct& product) {
  if (auto sdk = LoginSDKCtrl::currentSDK()) sdk->pay(product);
}

}  // namespace game
