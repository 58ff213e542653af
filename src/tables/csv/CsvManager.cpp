/*
 * Builds one empty table object per registered name up front and fills it from the archive on
 * first use. Control runs from a getter or tableByName() to lazy(), which fetches the entry named
 * after the table plus ".csv" and hands its bytes to parseConfig(). The objects are created once
 * and stay in place, so a reference taken early sees the rows that arrive later.
 */
#include "tables/csv/CsvManager.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

namespace game {

namespace {

enum class Kind { Plain, Barrier, Card, Skill, Achieve, BuffSkill, Tower, Config, Equipment, Dic };

// The tables with a class of their own; every other table is a plain one.
Kind kindOf(std::string_view name) {
  if (name == "barrier") return Kind::Barrier;
  if (name == "card") return Kind::Card;
  if (name == "skill") return Kind::Skill;
  if (name == "quest") return Kind::Achieve;
  if (name == "buffSkill") return Kind::BuffSkill;
  if (name == "tower") return Kind::Tower;
  if (name == "config") return Kind::Config;
  if (name == "equipment") return Kind::Equipment;
  if (name == "guide") return Kind::Dic;
  return Kind::Plain;
}

// The class built here must match the type its getter in the header names: table() casts with an
// unchecked static_cast, so a change in kindOf() needs the same change there.
std::unique_ptr<CsvData> make(std::string_view tableName) {
  std::string name(tableName);
  switch (kindOf(tableName)) {
    case Kind::Barrier:
      return std::make_unique<BarrierCsvData>(name);
    case Kind::Card:
      return std::make_unique<CardCsvData>(name);
    case Kind::Skill:
      return std::make_unique<SkillCsvData>(name);
    case Kind::Achieve:
      return std::make_unique<AchieveCsvData>(name);
    case Kind::BuffSkill:
      return std::make_unique<BuffSkillCsvData>(name);
    case Kind::Tower:
      return std::make_unique<TowerCsvData>(name);
    case Kind::Config:
      return std::make_unique<ConfigCsvData>(name);
    case Kind::Equipment:
      return std::make_unique<EquipmentCsvData>(name);
    case Kind::Dic:
      return std::make_unique<DicCsvData>(name);
    case Kind::Plain:
      break;
  }
  return std::make_unique<CsvData>(name);
}

}  // namespace

CsvManager& CsvManager::Instance() { return platform::Singleton<CsvManager>::getInstance(); }

CsvManager::CsvManager() {
  for (size_t i = 0; i < kTableCount; ++i) tables_[i] = make(kCsvTableNames[i]);
}

CsvManager::~CsvManager() = default;

const std::vector<std::string>& CsvManager::tableNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (auto name : kCsvTableNames) v.emplace_back(name);
    return v;
  }();
  return names;
}

void CsvManager::configData(platform::ByteArray& bytes) {
  bytes.setPosition(0);
  if (bytes.length() == 0) {
    platform::log::warn("table archive: no bytes given");
    return;
  }
  auto zip = std::make_unique<ZipReader>(bytes);
  if (!zip->isOpen()) return;  // keep what we had: a damaged archive gives no table
  zip_ = std::move(zip);
}

CsvData* CsvManager::tableByName(std::string_view name) {
  size_t i = csvTableIndex(name);
  // An unknown name gets the index one past the last table, which becomes null here.
  return i < kTableCount ? &lazy(i) : nullptr;
}

CsvData& CsvManager::lazy(size_t index) {
  CsvData& table = *tables_[index];
  // The table is not marked as parsed, so a use after configData() still reads it.
  if (!zip_) {
    platform::log::info("name is {}过早解析配置", table.name());
    return table;
  }
  if (parsed_[index]) return table;
  auto entry = zip_->getFile(table.name() + ".csv");
  // A missing entry leaves the mark unset too, so the next use looks again, possibly in a newer
  // archive.
  if (!entry) return table;
  table.parseConfig(std::move(*entry));
  // Set whatever parseConfig() made of the bytes, so an entry that gave no rows is not parsed
  // again.
  parsed_[index] = true;
  return table;
}

}  // namespace game
