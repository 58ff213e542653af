#pragma once

namespace game {

// The gift tests the town asks for its entries and red dots, over the gift models and the player record.
class GiftQueries {
 public:
  GiftQueries() = delete;
  // The week gifts' stock sum is above 0.
  static bool weekShow();
  // The week points reach the price of one of the four week gifts.
  static bool weekGiftCanGet();
  // A single-recharge gift is activated, not claimed yet and has stock.
  static bool numGiftCanGet();
  // The open gift or the daily reward is claimable, or a spend gift is and its deadline has not passed.
  static bool colorfulCanGet();
};

}  // namespace game
