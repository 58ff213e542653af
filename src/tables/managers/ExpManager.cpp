/*
 * Answers level questions from the experience table, one row per level. Most getters read a single
 * column through column(), which gives 0 when the level has no row; getMaxUp instead walks up the
 * rows, spending experience.
 */
#include "tables/managers/ExpManager.h"

#include "platform/core/Singleton.h"
#include "tables/info/ExpInfo.h"

namespace game {

ExpManager& ExpManager::getInstance() { return platform::Singleton<ExpManager>::getInstance(); }

CsvRowPtr ExpManager::getExpInfoByLevel(int level) { return ExpInfo::getRecord(level); }

int32_t ExpManager::column(int level, const char* name) {
  CsvRowPtr row = getExpInfoByLevel(level);
  return row ? csv::toInt32(row->getNumber(name)) : 0;
}

int32_t ExpManager::getPlayerMaxExpByLevel(int level) { return column(level, "Csv_PlayerExp"); }
int32_t ExpManager::getMaxHpByLevel(int level) { return column(level, "Csv_Stamina"); }
int32_t ExpManager::getUpNeedExp(int level) { return column(level, "Csv_CardExp"); }
int32_t ExpManager::getLevelAccumulateExp(int level) { return column(level, "Csv_CardTotalExp"); }
int32_t ExpManager::getCardMaxSize(int level) { return column(level, "Csv_BagSize"); }
int32_t ExpManager::getFriendMaxNum(int level) { return column(level, "Csv_FriendLimit"); }

// Returns the level reached from the given one. With 250 experience at level 5 and costs of 100,
// 120 and 200, it pays for 5 and 6, cannot pay for 7, and returns 7.
int32_t ExpManager::getMaxUp(int level, double hasExp) {
  while (true) {
    CsvRowPtr row = getExpInfoByLevel(level);
    // Ends the walk when the table runs out or the level passes Max_Level, however much experience
    // is left.
    if (!row || level > Max_Level) return level;
    hasExp -= row->getNumber("Csv_CardExp");
    // An exact payment leaves 0 and still gains the level.
    if (hasExp < 0) return level;
    ++level;
  }
}

namespace {

// Types outside 2 to 5 have no column; the null makes both callers return 0.
const char* skillColumn(int type, bool total) {
  switch (type) {
    case 2:
      return total ? "Csv_GreenSkillTotalExp" : "Csv_GreenSkillExp";
    case 3:
      return total ? "Csv_BlueSkillTotalExp" : "Csv_BlueSkillExp";
    case 4:
      return total ? "Csv_PurpleSkillTotalExp" : "Csv_PurpleSkillExp";
    case 5:
      return total ? "Csv_OrangeSkillTotalExp" : "Csv_OrangeSkillExp";
    default:
      return nullptr;
  }
}

}  // namespace

// Reads the total experience column, while getCardNowLevelSkillType reads the column without
// "Total".
int32_t ExpManager::getCardSkillType(int type, int level) {
  const char* name = skillColumn(type, true);
  if (!name || level > Max_Level) return 0;
  return column(level, name);
}

int32_t ExpManager::getCardNowLevelSkillType(int type, int level) {
  const char* name = skillColumn(type, false);
  if (!name || level > Max_Level) return 0;
  return column(level, name);
}

}  // namespace game
