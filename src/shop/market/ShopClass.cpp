/*
 * Keeps a shared reference to the open shop view until dispose() drops it, and copies the view's
 * scroll position to SecretShopCtrl on request.
 */
#include "shop/market/ShopClass.h"

#include "platform/core/Singleton.h"
#include "shop/market/SecretShopCtrl.h"
#include "shop/market/SecretShopView.h"

namespace game {

ShopClass& ShopClass::getInstance() { return platform::Singleton<ShopClass>::getInstance(); }

void ShopClass::setThen(std::shared_ptr<SecretShopView> view) { view_ = std::move(view); }

void ShopClass::getLogVs() {
  if (view_) SecretShopCtrl::logV = view_->getLogV();
}

void ShopClass::dispose() { view_.reset(); }

}  // namespace game
