/*
 * Passes shop purchases and the sales-count request on to ProtocalShopInfo; both purchase calls go
 * through ShopClass first.
 */
#include "shop/market/BadgeShopCtrl.h"

#include "platform/core/Singleton.h"
#include "shop/data/ProtocalShopInfo.h"
#include "shop/market/ShopClass.h"

namespace game {

BadgeShopCtrl& BadgeShopCtrl::getInstance() { return platform::Singleton<BadgeShopCtrl>::getInstance(); }

void BadgeShopCtrl::sendBuyGiftShop(int32_t giftId) {
  // Has to come before the request, since the player update after a purchase can rebuild the list.
  ShopClass::getInstance().getLogVs();
  ProtocalShopInfo::getInstance().sendBuyGiftShop(giftId);
}

void BadgeShopCtrl::sendBuySecretShop(int32_t rowId) {
  ShopClass::getInstance().getLogVs();
  ProtocalShopInfo::getInstance().sendBuyBadgeShop(rowId);
}

void BadgeShopCtrl::sendSalesCount() { ProtocalShopInfo::getInstance().sendGiftShopCount(); }

}  // namespace game
