/*
 * Loads a refine level's row into plain fields and turns the text entries of its list columns into
 * numbers by quality.
 */
#include "equipment/EquipmentRushInfo.h"

#include <charconv>

#include "tables/csv/CsvManager.h"

namespace game {

EquipmentRushInfo::EquipmentRushInfo(int32_t id) {
  _pCsvData = &_pCsvMgr->equipRushCfgCsv();
  // Level -1, the default, leaves the fields at their initial values until readConfig is called.
  if (id != -1) readConfig(id);
}

void EquipmentRushInfo::readConfig(int32_t id) {
  auto row = CsvManager::Instance().equipRushCfgCsv().getRecord(id);
  if (!row) return;
  pCsv = row;
  Csv_Level = static_cast<int32_t>(row->getInt("Csv_Id"));
  Csv_RushMoneyCount = row->getList("Csv_RushMoneyCount");
  Csv_PertectMoneyCount = row->getList("Csv_PertectMoneyCount");
  Csv_Gain = row->getList("Csv_Gain");
  Csv_DecomposePowerAdd = row->getList("Csv_DecomposePowerAdd");
  Csv_ShowInfo = row->getString("Csv_ShowInfo");
  Csv_PlayerLv = static_cast<int32_t>(row->getInt("Csv_PlayerLv"));
}

size_t EquipmentRushInfo::getLength() {
  return static_cast<size_t>(CsvManager::Instance().equipRushCfgCsv().getDataLength());
}

int64_t EquipmentRushInfo::byQuality(const TextList& list, int32_t quality) {
  // Quality 1 reads entry 0; testing for less than 1 first keeps a negative value away from the
  // unsigned cast.
  if (quality < 1 || static_cast<size_t>(quality) > list.size()) return 0;
  const std::string& text = list[static_cast<size_t>(quality - 1)];
  int64_t value = 0;
  // from_chars reads leading digits and ignores what follows, so "120x" gives 120. Empty text, a
  // leading space or a number beyond 64 bits gives 0.
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  return err == std::errc() ? value : 0;
}

}  // namespace game
