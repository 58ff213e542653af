#pragma once
#include <cstdint>

#include "session/net/IProtocal.h"

namespace game {

class Order;

// The present-card offer's messages: the buy request out (741), the offer's time left (742) and the
// player's largest single recharge (743) in.
class ProtocalGiveCard : public IProtocal {
 public:
  static constexpr size_t INT_BYTES = 4;
  static ProtocalGiveCard& getInstance();
  void init(MsgMap& map) override;
  void getCard(int index);  // 741
  void getLeftTime(Order& body);
  void getMaxPay(Order& body);
};

}  // namespace game
