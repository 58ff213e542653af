/*
 * Condenses the random attribute rows into one widened value range per equipment type and
 * attribute. The constructor gathers the extremes, widens them and fills regions_, which
 * getRegionByType only reads afterwards.
 */
#include "tables/info/RecastInfo.h"

#include <array>
#include <cmath>
#include <iterator>
#include <optional>

#include "platform/core/Singleton.h"

namespace game {

namespace {

struct Attribute {
  const char* column;
  const char* shown;
};

// The order here is the order of the ranges in each type's list.
constexpr Attribute kAttributes[] = {
    {"Csv_MaxHP", "生命"},        {"Csv_PhysicalAttack", "物攻"},
    {"Csv_SpellAttack", "法攻"},  {"Csv_PhysicalDefense", "物防"},
    {"Csv_SpellDefense", "法防"}, {"Csv_Present", "命中"},
    {"Csv_Dodge", "闪避"},        {"Csv_Fatal", "暴击"},
    {"Csv_Ductility", "韧性"},    {"Csv_Cure", "治疗"},
};

}  // namespace

RecastInfo& RecastInfo::getInstance() { return platform::Singleton<RecastInfo>::getInstance(); }

RecastInfo::RecastInfo() {
  CsvData& table = CsvManager::Instance().equipRandAttrCsv();
  if (!table.csvList()) return;  // built once: a table not loaded yet leaves every type without ranges
  constexpr size_t kCount = std::size(kAttributes);
  std::map<int64_t, std::array<std::optional<Range>, kCount>> found;
  const int64_t length = table.csvList()->length();
  // Reads ids 1 to the row count; a gap is skipped, and an id above the count is not visited.
  for (int64_t key = 1; key <= length; ++key) {
    CsvRowPtr row = table.getRecord(key);
    if (!row) continue;
    auto& set = found[row->getInt("Csv_Type")];
    for (size_t a = 0; a < kCount; ++a) {
      int32_t value = row->getInt32(kAttributes[a].column);
      // Zero counts as the attribute being absent; otherwise it would pull the minimum down to 0.
      if (value == 0) continue;
      if (!set[a]) set[a] = Range{kAttributes[a].shown, 2147483647, 0};
      if (value < set[a]->min) set[a]->min = value;
      if (value > set[a]->max) set[a]->max = value;
    }
  }
  for (auto& [type, set] : found) {
    // Creates the entry even if no attribute was found, so such a type has an empty list, not
    // null.
    std::vector<Range>& out = regions_[type];
    for (auto& r : set) {
      if (!r) continue;
      // Widens by a tenth each way and rounds down: extremes 95 and 205 become 85 and 225.
      r->min = csv::toInt32(std::floor(r->min * 0.9));
      r->max = csv::toInt32(std::floor(r->max * 1.1));
      out.push_back(std::move(*r));
    }
  }
}

const std::vector<RecastInfo::Range>* RecastInfo::getRegionByType(int64_t type) const {
  auto it = regions_.find(type);
  return it == regions_.end() ? nullptr : &it->second;
}

}  // namespace game
