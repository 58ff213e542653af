#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

// One leaderboard row; which fields a row carries depends on its board.
struct RankInfo {
  // The player's own place and trend in the board received last, whichever it was.
  static inline int32_t myRanking = 0;
  static inline int32_t myRiseType = 0;

  int32_t nRanking = 0;
  int32_t nActorID = 0;
  std::string actorName;
  int32_t gender = 0;
  int32_t camp = 0;
  int32_t nLevel = 0;
  int32_t nRank = 0;
  int32_t nHonour = 0;
  int32_t nFightPower = 0;
  int32_t nEliteBarrier = 0;
  int32_t nScore = 0;
  int32_t nCount = 0;
  int32_t layer = 0;
  int32_t cardId = 0;
  int32_t nAttactWins = 0;
  int32_t nDefenseWins = 0;
  int32_t riseType = 0;
  // Not on the wire: the row's place within its own camp (the full-war warrior board).
  int32_t campRank = 0;
};

using RankInfoPtr = std::shared_ptr<RankInfo>;
using RankList = std::vector<RankInfoPtr>;

}  // namespace game
