#include "tables/info/BuffSkillInfo.h"

namespace game {

namespace {

// A column of two parts or more sets the point; anything else leaves it.
void takeOffset(const CsvRow& row, std::string_view column, IntPoint& point) {
  if (!row.has(column)) return;
  TextList parts = csv::splitPipe(row.getString(column));
  if (parts.size() < 2) return;
  point = {csv::toInt32(csv::textToNumber(parts[0])), csv::toInt32(csv::textToNumber(parts[1]))};
}

}  // namespace

CsvRowPtr BuffSkillInfo::readConfigByBuffId(const CsvValue& buffId) {
  CsvRowPtr row = CsvManager::Instance().buffSkillCsv().findRowByIndex(buffId, "Csv_BuffId");
  if (!row) return nullptr;
  takeOffset(*row, "Csv_MyEffectOffset", Buff_MyEffectOffset);
  takeOffset(*row, "Csv_MyEndEffectOffset", Buff_MyEndEffectOffset);
  return row;
}

}  // namespace game
