#pragma once
#include <cstdint>

#include "tables/csv/CsvData.h"

namespace game {

// Level thresholds and per-level limits from "exp", one row per level.
class ExpManager {
 public:
  static constexpr int Max_Level = 99;

  static ExpManager& getInstance();

  CsvRowPtr getExpInfoByLevel(int level);
  int32_t getPlayerMaxExpByLevel(int level);  // 0 without a row
  int32_t getMaxHpByLevel(int level);         // 0 without a row
  int32_t getUpNeedExp(int level);
  int32_t getLevelAccumulateExp(int level);
  int32_t getCardMaxSize(int level);
  int32_t getFriendMaxNum(int level);
  // The level a card reaches from `level` with `hasExp` experience; at most 100.
  int32_t getMaxUp(int level, double hasExp);
  // Skill experience of a skill level for colour type 2 (green) to 5 (orange): up to it, and of it alone.
  int32_t getCardSkillType(int type, int level);
  int32_t getCardNowLevelSkillType(int type, int level);

 private:
  int32_t column(int level, const char* name);
};

}  // namespace game
