#include "tables/csv/CsvManager.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

namespace game {

namespace {

enum class Kind { Plain, Barrier, Card, Skill, Achieve, BuffSkill, Tower, Config, Equipment, Dic };

struct TableSpec {
  const char* name;
  Kind kind;
};

constexpr TableSpec kTables[] = {
    {"barrier", Kind::Barrier},
    {"exp", Kind::Plain},
    {"card", Kind::Card},
    {"item", Kind::Plain},
    {"skill", Kind::Skill},
    {"secretshop", Kind::Plain},
    {"buff", Kind::Plain},
    {"quest", Kind::Achieve},
    {"buffSkill", Kind::BuffSkill},
    {"tower", Kind::Tower},
    {"coef", Kind::Plain},
    {"shop", Kind::Plain},
    {"rankHonour", Kind::Plain},
    {"rankRoom", Kind::Plain},
    {"guide", Kind::Dic},
    {"config", Kind::Config},
    {"secretbox", Kind::Plain},
    {"secretboxPerfect", Kind::Plain},
    {"gift", Kind::Plain},
    {"race", Kind::Plain},
    {"equipment", Kind::Equipment},
    {"equipmentexp", Kind::Plain},
    {"equipRandAttr", Kind::Plain},
    {"activity", Kind::Plain},
    {"luckyHammer", Kind::Plain},
    {"luckyHammerEx", Kind::Plain},
    {"blackmarket", Kind::Plain},
    {"goddessConfig", Kind::Plain},
    {"goddessConstellation", Kind::Plain},
    {"coinStore", Kind::Plain},
    {"RushCfg", Kind::Plain},
    {"PerfectBarrierBox", Kind::Plain},
    {"bankItem", Kind::Plain},
    {"weekGift", Kind::Plain},
    {"equipRushCfg", Kind::Plain},
    {"luckyEgg", Kind::Plain},
};

std::unique_ptr<CsvData> make(const TableSpec& spec) {
  std::string name = spec.name;
  switch (spec.kind) {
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
  for (const auto& spec : kTables) tables_.emplace(spec.name, make(spec));
}

CsvManager::~CsvManager() = default;

const std::vector<std::string>& CsvManager::tableNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const auto& spec : kTables) v.emplace_back(spec.name);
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
  if (tables_.find(name) == tables_.end()) return nullptr;
  return &lazy(name);
}

CsvData& CsvManager::lazy(std::string_view name) {
  auto it = tables_.find(name);
  CsvData& table = *it->second;
  if (!zip_) {
    platform::log::info("name is {}过早解析配置", name);
    return table;
  }
  if (parsed_.count(name)) return table;
  auto entry = zip_->getFile(std::string(name) + ".csv");
  if (!entry) return table;
  table.parseConfig(std::move(*entry));
  parsed_.emplace(name);
  return table;
}

}  // namespace game
