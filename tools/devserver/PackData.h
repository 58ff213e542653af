#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "devserver/DevLog.h"
#include "platform/codec/Json.h"

namespace devserver {

// The values of one card-table row that a new card instance starts with.
struct CardStats {
  int32_t id = 0;
  int32_t leadership = 0;
  int32_t maxHp = 0;
  int32_t physicalAttack = 0;
  int32_t spellAttack = 0;
  int32_t physicalDefense = 0;
  int32_t spellDefense = 0;
  int32_t present = 0;
  int32_t dodge = 0;
  int32_t fatal = 0;
  int32_t sellGold = 0;
  // What a fight shows of the card.
  std::string name;
  int32_t level = 1;
  int32_t generalSkill = 0;
  int32_t activeSkill = 0;
  // Growth per level above the first, in hundredths, as the card table gives it.
  double growMaxHp = 0, growPhysicalAttack = 0, growSpellAttack = 0, growPhysicalDefense = 0, growSpellDefense = 0,
         growPresent = 0, growDodge = 0, growFatal = 0;
};

// The attack bonuses of one rush level ("RushCfg").
struct RushBonus {
  double physicalAttack = 0, spellAttack = 0;
};

// What the dev servers take from the dev pack: the publisher settings the client build shares with the web
// scripts, the world of the packaged server list, and the starter cards and level-1 limits of the tables.
struct PackData {
  // The cards a new role that skips the tutorial owns, when the card table has them: the first three stand
  // in formation 0, as the tutorial would have left them; the tutorial's card 10204 waits outside it.
  static constexpr int32_t kStarterCards[] = {1101, 1201, 1301, 1401, 1501, 10204};
  // A new role that meets the tutorial has its captain alone in formation 0 and the two cards that the
  // formation guide has it pick as members, one of them the card it places (10204).
  static constexpr int32_t kTutorialCards[] = {1101, 1201, 10204};
  // Fodder every new role also owns, this many of each, outside any formation: enough for a second page of
  // the card list and something to sell.
  static constexpr int32_t kFodderCards[] = {1801, 1802};
  static constexpr int kFodderEach = 12;

  std::filesystem::path root;
  int32_t gameId = 0;
  int32_t pid = 1;
  std::string regSignKey;
  std::string loginSignKey;
  std::string directLoginSuffix;
  int32_t worldId = 1;
  std::optional<int32_t> listedGamePort;  // the port "serverlist.xml" names
  std::vector<CardStats> starterCards;
  std::vector<CardStats> tutorialCards;
  std::vector<CardStats> fodderCards;
  std::vector<CardStats> tableCards;   // every card of the card table (enemies too), by ascending id
  std::vector<RushBonus> rushBonuses;  // by rush level, from 0
  int32_t stamina = 50;                // level 1 of the exp table
  int32_t friendLimit = 10;

  // Reads what it can; a missing or unreadable part keeps its built-in value with a log line.
  static PackData load(const std::filesystem::path& root, DevLog& log);
  const CardStats* card(int32_t id) const;
  // A card's values at its level and rush level, as the client works them out from the same rows: each stat
  // int(base + growth x (level - 1) / 100), the attacks with the rush level's bonus inside the cut. Nothing for
  // an id without a row.
  std::optional<CardStats> statsAt(int32_t id, int32_t level, int32_t rushLevel) const;
};

// A JSON object file of the pack (an optional byte-order mark first); nullopt with a log line when it is missing
// or not an object.
std::optional<platform::codec::Json> readPackJson(const std::filesystem::path& file, DevLog& log);

}  // namespace devserver
