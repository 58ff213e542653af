#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "tables/csv/CsvRow.h"

namespace game {

// The week-gift exchange: the four gifts of row 10000 of the week-gift table with their point prices and the
// stock the server last reported (631), and their contents (634).
class WeekGiftModel : public platform::EventDispatcher {
 public:
  struct Gift {
    int32_t id = 1;      // gift-table row
    int32_t title = 10;  // price in week points
    int32_t state = 1;
    double surplus = 0;  // stock left
  };
  struct Contents {
    int32_t money = 0;
    int32_t gold = 0;
    int32_t stamina = 0;
    int32_t exp = 0;
    int32_t honour = 0;
  };
  static constexpr int GIFTS = 4;
  static constexpr int32_t WEEK_GIFT_ROW = 10000;

  static WeekGiftModel& getInstance();

  std::vector<Gift> giftLocalData = std::vector<Gift>(GIFTS);
  double allSurplus = 0;
  int32_t integral = 0;  // Player_WeekPoint as the week-gift screen last copied it
  CsvRowPtr weekGiftInfo;
  std::vector<Contents> giftLocalObj;

  // Reads row 10000 once: gift ids from "WeekGift", prices from "WeekGiftCondition", each split at "|".
  void initGiftInfo();
  std::vector<Gift>& getGiftData() { return giftLocalData; }
};

}  // namespace game
