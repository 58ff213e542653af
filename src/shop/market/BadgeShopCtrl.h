#pragma once
#include <cstdint>

namespace game {

// The request controller that the gift packs, the badge exchange, the shop frame and quick-buy share.
class BadgeShopCtrl {
 public:
  static BadgeShopCtrl& getInstance();

  // Saves the shown list's scroll position, then 522.
  void sendBuyGiftShop(int32_t giftId);
  // Saves the shown list's scroll position, then 245.
  void sendBuySecretShop(int32_t rowId);
  // 523.
  void sendSalesCount();
};

}  // namespace game
