/*
 * Works out on demand, from the gift models and the player record, whether gifts are on show or
 * claimable, and stores no result of its own.
 */
#include "shop/gift/GiftQueries.h"

#include "session/records/PlayerCtrl.h"
#include "shop/gift/ColorfulModel.h"
#include "shop/gift/LimitationModel.h"
#include "shop/gift/WeekGiftModel.h"

namespace game {

namespace {
const Player& player() { return PlayerCtrl::getInstance().playerData; }
}  // namespace

bool GiftQueries::weekShow() { return WeekGiftModel::getInstance().allSurplus > 0; }

bool GiftQueries::weekGiftCanGet() {
  auto& m = WeekGiftModel::getInstance();
  // Runs ahead of getGiftData, whose rows the loop reads; a row's title is its price in points.
  m.initGiftInfo();
  const int64_t points = player().Player_WeekPoint;
  for (const auto& g : m.getGiftData())
    if (points >= g.title) return true;
  return false;
}

bool GiftQueries::numGiftCanGet() {
  const auto& gifts = LimitationModel::getInstance().__giftLocalData;
  const uint32_t stat = static_cast<uint32_t>(player().Player_LimitGiftSecondStat);
  // Bit i means claimed and bit 16 + i activated: 0x30001 has gifts 0 and 1 activated and 0
  // claimed, so only gift 1 can pass, given stock.
  for (size_t i = 0; i < gifts.size() && i < 3; ++i)
    if ((stat & (65536u << i)) && !(stat & (1u << i)) && gifts[i].surplus > 0) return true;
  return false;
}

bool GiftQueries::colorfulCanGet() {
  auto& m = ColorfulModel::getInstance();
  if (m.openGiftState == 2 || m.degreeState == 2) return true;
  m.loadLimits();
  // A gift's time counts days from createOTime, which is in seconds: 3 puts the deadline 259200
  // later.
  for (const auto& g : m.accumulatedGiftData)
    if (g.state == 2 && m._serverCurTime < g.time * 86400.0 + m.createOTime) return true;
  return false;
}

}  // namespace game
