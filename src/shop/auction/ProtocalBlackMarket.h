#pragma once
#include <cstddef>
#include <cstdint>

#include "session/net/IProtocal.h"

namespace game {

class Order;

// The auction messages 721 to 723: entering the auction house, a bid or buyout, and the offer list into
// MarketModel.
class ProtocalBlackMarket : public IProtocal {
 public:
  static constexpr int32_t KIND_BID = 0;
  static constexpr int32_t KIND_BUYOUT = 1;
  // The highest offer position the signed byte of 722 carries.
  static constexpr int32_t MAX_INDEX = 127;
  // The fewest bytes an entry of 723 takes (its name counts its two length bytes).
  static constexpr size_t ENTRY_BYTES = 8 * 4 + 2;

  static ProtocalBlackMarket& getInstance();
  void init(MsgMap& map) override;

  // Whether 722 can name the offer at that position.
  static bool carries(int32_t index) { return index >= 0 && index <= MAX_INDEX; }

  void enterMarket();  // 721
  // 722; false, with a log line and nothing sent, for a position the byte cannot carry or a negative price.
  bool auctionGoods(int32_t index, int64_t price, int32_t kind);

  void backAuctionInfo(Order& body);  // 723
};

}  // namespace game
