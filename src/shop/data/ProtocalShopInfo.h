#pragma once
#include <cstdint>

#include "session/net/IProtocal.h"

namespace game {

class Order;

// The shop messages 241 to 252 and 521 to 523: every purchase request of the shops and the lists and counts
// the server sends back into ShopPartManager.
class ProtocalShopInfo : public IProtocal {
 public:
  static ProtocalShopInfo& getInstance();
  void init(MsgMap& map) override;

  static constexpr size_t SECRET_SHOP_BYTES = 4 + 1 + 9 * 4 + 9;  // 244

  void sendSecretShop();                                // 241
  void sendBuySecretShop(int32_t rowId, int32_t slot);  // 242
  void sendRefSecretShop(int32_t type, int kind);       // 243
  void sendBuyBadgeShop(int32_t rowId);                 // 245
  void sendBuyBag(int32_t count);                       // 246
  void sendBuyFriendLimit(int32_t count);               // 247
  void sendBuyLeadership(int32_t points);               // 248
  void sendBuyBodyForce(int32_t number);                // 250, always 0 on the wire
  void sendBuyGold(int32_t tier);                       // 251
  void sendBuyBodyForcePool(int32_t amount);            // 252
  void sendBuyGiftShop(int32_t giftId);                 // 522
  void sendGiftShopCount();                             // 523

  void backSecretShop(Order& body);  // 244
  void backGiftUpdate(Order& body);  // 521
  void backGiftSales(Order& body);   // 523
};

}  // namespace game
