/*
 * Computes the prayer's price and gold from the coef table and the player record, and announces
 * answers to listeners. The free and full counts are read once, in the constructor, so the table
 * must be loaded by then; price and gold are worked out afresh at each call.
 */
#include "quests/tree/BlessTreesModel.h"

#include "quests/tree/ProtocalBlessTrees.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "tables/info/CoefInfo.h"
#include "tables/utils/Utils.h"

namespace game {

namespace {
int64_t coef(const char* key, const char* column) {
  auto row = CoefInfo::getRecord(key);
  return row ? row->getInt(column) : 0;
}
}  // namespace

BlessTreesModel& BlessTreesModel::getInstance() { return ModenManager::getInstance().initBlessTreesModel(); }

// fullTimes is one below the table's value: 10 there gives 9 here, and a missing row gives -1.
BlessTreesModel::BlessTreesModel()
    : freeTimes(static_cast<int32_t>(coef("GoldTree_Times", "Csv_Param1"))),
      fullTimes(static_cast<int32_t>(coef("GoldTree_Full", "Csv_Param1") - 1)) {}

int32_t BlessTreesModel::PlayerTimes() const {
  return static_cast<int32_t>(PlayerCtrl::getInstance().playerData.Player_GoldTreeTimes);
}

// With 1 free prayer, a base of 10 and a step of 5, count 0 costs nothing, count 1 costs 10 and
// count 3 costs 20.
int32_t BlessTreesModel::needMoney() const {
  const int32_t t = PlayerTimes();
  if (t < freeTimes) return 0;
  // The count is the server's: the price is held at the int range instead of wrapping past it.
  const int64_t price =
      coef("GoldTree_Money", "Csv_Param1") + coef("GoldTree_Money", "Csv_Param2") * (int64_t{t} - freeTimes);
  return price < 0 ? 0 : Utils::clampInt32(price);
}

int32_t BlessTreesModel::constGold() const {
  // The level is widened first, so the product is formed in 64 bits and clamped only at the end.
  return Utils::clampInt32(int64_t{PlayerCtrl::getInstance().playerData.Player_Level} *
                               coef("GoldTree_GetGold", "Csv_Param1") +
                           coef("GoldTree_GetGold", "Csv_Param2"));
}

void BlessTreesModel::blessUpdata(int32_t result, int32_t g, int32_t t) {
  // The fields are stored before the dispatch because listeners read them during it.
  blessResult = result;
  gold = g;
  times = t;
  GameDispatcher::getInstance().dispatchEventWith(BLESS_UPDATA);
}

void BlessTreesModel::send() { ProtocalBlessTrees::getInstance().send_GoldTree_Pray(); }

}  // namespace game
