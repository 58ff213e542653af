#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "arena/WarNode.h"
#include "arena/rankings/RankInfo.h"
#include "platform/core/EventDispatcher.h"
#include "session/models/IModenDispose.h"
#include "tables/csv/CsvRow.h"

namespace game {

using WarNodeList = std::vector<WarNodePtr>;

// The day's full war as the server last sent it: the current, met and coming opponents, the attack limit, both
// camps' kills, the own record and the warrior board. Lives for the whole run; closing a screen keeps it.
class FullWarModel : public platform::EventDispatcher, public IModenDispose {
 public:
  static constexpr int32_t ALLIANCE = 1;
  static constexpr int32_t TRIBE = 2;
  static constexpr int32_t needStamina = 4;
  // The attack limit until the first 481 of the run.
  static constexpr int32_t BASE_KILL_MAX = 30;
  static constexpr const char* WAR_UPDATE = "war_update";
  static constexpr const char* WAR_SELF = "war_self";
  static constexpr const char* CAMPKILLS = "campKills";
  static constexpr const char* WAR_RANK_UPDATA = "warRank_updata";
  static constexpr const char* RESPONSE_FORMATION = "Response_Formation";

  // The portrait card and display name of an NPC barrier.
  struct BarrierFace {
    CsvRowPtr card;
    std::string actorName;
  };

  static FullWarModel& getInstance();
  void dispose() override {}

  // The fifth card of the barrier row's third monster group and the row's sub-name; no card and an empty name
  // when the row is missing or the group is short.
  static BarrierFace getCardbyBarrieId(int32_t barrieId);
  // A copy of a card row that shows the gold-box head, so the shared row stays as it is; null for null.
  static CsvRowPtr goldBoxCard(const CsvRowPtr& card);

  const WarNodeList& now_data() const { return now_data_; }
  void set_now_data(WarNodeList v) { now_data_ = std::move(v); }
  const WarNodeList& pass_data() const { return pass_data_; }
  void set_pass_data(WarNodeList v) { pass_data_ = std::move(v); }
  const WarNodeList& future_data() const { return future_data_; }
  void set_future_data(WarNodeList v) { future_data_ = std::move(v); }

  const RankList& attactWins() const { return attactWins_; }
  // Stores the board and raises "warRank_updata" with it.
  void setAttactWins(RankList rows);

  // Attacks used today: own kills and the failures among the current opponents (0 kills before the own record).
  int32_t usedAttacks() const;

  int32_t KILL_MAX = BASE_KILL_MAX;
  WarNodePtr selfData;
  int32_t now_faill_num = 0;
  int32_t AllianceKill = 0;
  int32_t HordeKill = 0;
  int32_t G1 = 0;
  int32_t G2 = 0;
  int32_t currentKillIndex = 0;
  int32_t result = 0;
  int32_t resultLv = 0;
  int32_t changeNum = 0;
  int32_t reneWalNum = 2;

 private:
  WarNodeList now_data_, pass_data_, future_data_;
  RankList attactWins_;
};

}  // namespace game
