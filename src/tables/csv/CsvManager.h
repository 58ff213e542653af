#pragma once
#include <map>
#include <memory>
#include <set>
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

  BarrierCsvData& barrierCsv() { return table<BarrierCsvData>("barrier"); }
  CsvData& expCsv() { return table<CsvData>("exp"); }
  CardCsvData& cardCsv() { return table<CardCsvData>("card"); }
  CsvData& itemCsv() { return table<CsvData>("item"); }
  SkillCsvData& skillCsv() { return table<SkillCsvData>("skill"); }
  CsvData& secretshopCsv() { return table<CsvData>("secretshop"); }
  CsvData& buffCsv() { return table<CsvData>("buff"); }
  AchieveCsvData& questCsv() { return table<AchieveCsvData>("quest"); }
  BuffSkillCsvData& buffSkillCsv() { return table<BuffSkillCsvData>("buffSkill"); }
  TowerCsvData& towerCsv() { return table<TowerCsvData>("tower"); }
  CsvData& coefCsv() { return table<CsvData>("coef"); }
  CsvData& shopCsv() { return table<CsvData>("shop"); }
  CsvData& rankHonourCsv() { return table<CsvData>("rankHonour"); }
  CsvData& rankRoomCsv() { return table<CsvData>("rankRoom"); }
  DicCsvData& guideCsv() { return table<DicCsvData>("guide"); }
  ConfigCsvData& configCsv() { return table<ConfigCsvData>("config"); }
  CsvData& secretboxCsv() { return table<CsvData>("secretbox"); }
  CsvData& secretboxPerfectCsv() { return table<CsvData>("secretboxPerfect"); }
  CsvData& giftCsv() { return table<CsvData>("gift"); }
  CsvData& raceCsv() { return table<CsvData>("race"); }
  EquipmentCsvData& equipmentCsv() { return table<EquipmentCsvData>("equipment"); }
  CsvData& equipmentExpCsv() { return table<CsvData>("equipmentexp"); }
  CsvData& equipRandAttrCsv() { return table<CsvData>("equipRandAttr"); }
  CsvData& activityCsv() { return table<CsvData>("activity"); }
  CsvData& luckyHammerCsv() { return table<CsvData>("luckyHammer"); }
  CsvData& luckyHammerCsvEx() { return table<CsvData>("luckyHammerEx"); }
  CsvData& blackmarketCsv() { return table<CsvData>("blackmarket"); }
  CsvData& goddessConfigCsv() { return table<CsvData>("goddessConfig"); }
  CsvData& goddessConstellationCsv() { return table<CsvData>("goddessConstellation"); }
  CsvData& coinStoreCsv() { return table<CsvData>("coinStore"); }
  CsvData& RushCfgCsv() { return table<CsvData>("RushCfg"); }
  CsvData& perfectBarrierBoxCsv() { return table<CsvData>("PerfectBarrierBox"); }
  CsvData& bankItemCsv() { return table<CsvData>("bankItem"); }
  CsvData& weekGiftCsv() { return table<CsvData>("weekGift"); }
  CsvData& equipRushCfgCsv() { return table<CsvData>("equipRushCfg"); }
  CsvData& luckyEggCsv() { return table<CsvData>("luckyEgg"); }

  // Every table name the registry knows, in the order of the getters above.
  static const std::vector<std::string>& tableNames();
  // A table by its name, parsed on first use like its getter; null for a name the registry lacks.
  CsvData* tableByName(std::string_view name);

 private:
  template <class T>
  T& table(const char* name) {
    return static_cast<T&>(lazy(name));
  }
  CsvData& lazy(std::string_view name);

  std::map<std::string, std::unique_ptr<CsvData>, std::less<>> tables_;
  std::unique_ptr<ZipReader> zip_;
  std::set<std::string, std::less<>> parsed_;
};

}  // namespace game
