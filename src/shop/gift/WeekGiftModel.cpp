/*
 * Loads gift ids and point prices from the week-gift table into the model's four records, which
 * otherwise keep their defaults.
 */
#include "shop/gift/WeekGiftModel.h"

#include <charconv>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "tables/csv/CsvManager.h"

namespace game {

namespace {

// Accepts a string only if all of it is a number that fits: "12" passes, while "12a", an empty
// string and an overflowing value fail.
bool number(const std::string& s, int32_t& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

WeekGiftModel& WeekGiftModel::getInstance() { return platform::Singleton<WeekGiftModel>::getInstance(); }

void WeekGiftModel::initGiftInfo() {
  // The row pointer doubles as the done flag. If the tables are not loaded or the row is absent it
  // stays null, and a later call tries again.
  if (weekGiftInfo) return;
  auto& csv = CsvManager::Instance();
  if (!csv.isCsvInit()) return;
  weekGiftInfo = csv.weekGiftCsv().getRecord(WEEK_GIFT_ROW);
  if (!weekGiftInfo) {
    platform::log::warn("week gifts: the week-gift table has no row {}", WEEK_GIFT_ROW);
    return;
  }
  const auto ids = weekGiftInfo->getList("Csv_WeekGift");
  const auto prices = weekGiftInfo->getList("Csv_WeekGiftCondition");
  for (size_t i = 0; i < giftLocalData.size(); ++i) {
    int32_t v = 0;
    // A missing or malformed entry is logged and keeps its default, id 1 or price 10; the other
    // entries are still read.
    if (i < ids.size() && number(ids[i], v))
      giftLocalData[i].id = v;
    else
      platform::log::warn("week gifts: gift {} of row {} is not a gift id", i, WEEK_GIFT_ROW);
    if (i < prices.size() && number(prices[i], v))
      giftLocalData[i].title = v;
    else
      platform::log::warn("week gifts: price {} of row {} is not a number", i, WEEK_GIFT_ROW);
  }
}

}  // namespace game
