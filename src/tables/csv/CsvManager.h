#pragma once
#include <array>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ByteArray.h"
#include "tables/csv/AchieveCsvData.h"
#include "tables/csv/BarrierCsvData.h"
#include "tables/csv/BuffSkillCsvData.h"
#include "tables/csv/CardCsvData.h"
#include "tables/csv/ConfigCsvData.h"
#include "tables/csv/CsvData.h"
#include "tables/csv/DicCsvData.h"
#include "tables/csv/EquipmentCsvData.h"
#include "tables/csv/SkillCsvData.h"
#include "tables/csv/TowerCsvData.h"
#include "tables/csv/ZipReader.h"

namespace game {

// Every table the registry knows, in the order of its getters.
inline constexpr std::string_view kCsvTableNames[] = {
    "barrier",
    "exp",
    "card",
    "item",
    "skill",
    "secretshop",
    "buff",
    "quest",
    "buffSkill",
    "tower",
    "coef",
    "shop",
    "rankHonour",
    "rankRoom",
    "guide",
    "config",
    "secretbox",
    "secretboxPerfect",
    "gift",
    "race",
    "equipment",
    "equipmentexp",
    "equipRandAttr",
    "activity",
    "luckyHammer",
    "luckyHammerEx",
    "blackmarket",
    "goddessConfig",
    "goddessConstellation",
    "coinStore",
    "RushCfg",
    "PerfectBarrierBox",
    "bankItem",
    "weekGift",
    "equipRushCfg",
    "luckyEgg",
};

constexpr size_t csvTableIndex(std::string_view name) {
  for (size_t i = 0; i < std::size(kCsvTableNames); ++i)
    if (kCsvTableNames[i] == name) return i;
  return std::size(kCsvTableNames);
}

// The registry of configuration tables. It is handed the archive "res/csv/csv_config.zip" once loaded and
// parses a table the first time its getter is used; until then every getter returns its empty table.
class CsvManager {
 public:
  static CsvManager& Instance();
  CsvManager();
  ~CsvManager();
  CsvManager(const CsvManager&) = delete;
  CsvManager& operator=(const CsvManager&) = delete;

  // Opens the archive from the start of `bytes` (their position is set to 0), replacing any earlier one.
  // Tables parsed before keep their rows; the others are read from the new archive.
  void configData(platform::ByteArray& bytes);
  bool isCsvInit() const { return zip_ != nullptr; }

  BarrierCsvData& barrierCsv() { return table<BarrierCsvData, csvTableIndex("barrier")>(); }
  CsvData& expCsv() { return table<CsvData, csvTableIndex("exp")>(); }
  CardCsvData& cardCsv() { return table<CardCsvData, csvTableIndex("card")>(); }
  CsvData& itemCsv() { return table<CsvData, csvTableIndex("item")>(); }
  SkillCsvData& skillCsv() { return table<SkillCsvData, csvTableIndex("skill")>(); }
  CsvData& secretshopCsv() { return table<CsvData, csvTableIndex("secretshop")>(); }
  CsvData& buffCsv() { return table<CsvData, csvTableIndex("buff")>(); }
  AchieveCsvData& questCsv() { return table<AchieveCsvData, csvTableIndex("quest")>(); }
  BuffSkillCsvData& buffSkillCsv() { return table<BuffSkillCsvData, csvTableIndex("buffSkill")>(); }
  TowerCsvData& towerCsv() { return table<TowerCsvData, csvTableIndex("tower")>(); }
  CsvData& coefCsv() { return table<CsvData, csvTableIndex("coef")>(); }
  CsvData& shopCsv() { return table<CsvData, csvTableIndex("shop")>(); }
  CsvData& rankHonourCsv() { return table<CsvData, csvTableIndex("rankHonour")>(); }
  CsvData& rankRoomCsv() { return table<CsvData, csvTableIndex("rankRoom")>(); }
  DicCsvData& guideCsv() { return table<DicCsvData, csvTableIndex("guide")>(); }
  ConfigCsvData& configCsv() { return table<ConfigCsvData, csvTableIndex("config")>(); }
  CsvData& secretboxCsv() { return table<CsvData, csvTableIndex("secretbox")>(); }
  CsvData& secretboxPerfectCsv() { return table<CsvData, csvTableIndex("secretboxPerfect")>(); }
  CsvData& giftCsv() { return table<CsvData, csvTableIndex("gift")>(); }
  CsvData& raceCsv() { return table<CsvData, csvTableIndex("race")>(); }
  EquipmentCsvData& equipmentCsv() { return table<EquipmentCsvData, csvTableIndex("equipment")>(); }
  CsvData& equipmentExpCsv() { return table<CsvData, csvTableIndex("equipmentexp")>(); }
  CsvData& equipRandAttrCsv() { return table<CsvData, csvTableIndex("equipRandAttr")>(); }
  CsvData& activityCsv() { return table<CsvData, csvTableIndex("activity")>(); }
  CsvData& luckyHammerCsv() { return table<CsvData, csvTableIndex("luckyHammer")>(); }
  CsvData& luckyHammerCsvEx() { return table<CsvData, csvTableIndex("luckyHammerEx")>(); }
  CsvData& blackmarketCsv() { return table<CsvData, csvTableIndex("blackmarket")>(); }
  CsvData& goddessConfigCsv() { return table<CsvData, csvTableIndex("goddessConfig")>(); }
  CsvData& goddessConstellationCsv() { return table<CsvData, csvTableIndex("goddessConstellation")>(); }
  CsvData& coinStoreCsv() { return table<CsvData, csvTableIndex("coinStore")>(); }
  CsvData& RushCfgCsv() { return table<CsvData, csvTableIndex("RushCfg")>(); }
  CsvData& perfectBarrierBoxCsv() { return table<CsvData, csvTableIndex("PerfectBarrierBox")>(); }
  CsvData& bankItemCsv() { return table<CsvData, csvTableIndex("bankItem")>(); }
  CsvData& weekGiftCsv() { return table<CsvData, csvTableIndex("weekGift")>(); }
  CsvData& equipRushCfgCsv() { return table<CsvData, csvTableIndex("equipRushCfg")>(); }
  CsvData& luckyEggCsv() { return table<CsvData, csvTableIndex("luckyEgg")>(); }

  // Every table name the registry knows, in the order of the getters above.
  static const std::vector<std::string>& tableNames();
  // A table by its name, parsed on first use like its getter; null for a name the registry lacks.
  CsvData* tableByName(std::string_view name);

 private:
  static constexpr size_t kTableCount = std::size(kCsvTableNames);
  template <class T, size_t I>
  T& table() {
    static_assert(I < kTableCount, "unknown table");
    return static_cast<T&>(lazy(I));
  }
  CsvData& lazy(size_t index);

  std::array<std::unique_ptr<CsvData>, kTableCount> tables_;
  std::array<bool, kTableCount> parsed_{};
  std::unique_ptr<ZipReader> zip_;
};

}  // namespace game
