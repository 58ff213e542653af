/*
 * Adjusts a row's counts and splits its halo column while the row is decoded, and answers searches
 * from a map that earlier walks have filled.
 */
#include "tables/csv/BuffSkillCsvData.h"

namespace game {

namespace {

// A count stored in a 32-bit column arrives unsigned: its upper half holds the negative values.
void clampCount(CsvRow& row, std::string_view column) {
  int f = row.field(column);
  if (!row.hasAt(f)) return;
  double v = row.getNumberAt(f);
  // 4294967295 becomes -1 here and is stored as 0 below, while 5 stays as it is and nothing is
  // stored.
  if (v > 2147483647.0 && v <= 4294967295.0) v -= 4294967296.0;
  if (v < 0) row.setAt(f, int64_t{0});
}

}  // namespace

void BuffSkillCsvData::parseItem(CsvRow& row) {
  clampCount(row, "Csv_MyEffectTimes");
  clampCount(row, "Csv_MyEndEffectTimes");
  int matrix = row.field("Csv_MatrixBuffId");
  if (row.hasAt(matrix)) {
    std::string scratch;
    row.setAt(matrix, csv::splitPipe(row.viewTextAt(matrix, scratch)));
  }
}

CsvRowPtr BuffSkillCsvData::findRowByIndex(const CsvValue& compareValue, std::string_view compareIndex) {
  auto known = _otherCsvList.find(csv::keyText(compareValue));
  if (known != _otherCsvList.end()) return known->second;
  CsvRowPtr found;
  walkRows([&](const CsvRowPtr& row) {
    CsvValue value = row->get(compareIndex);
    // Stored before the comparison, so the matching row is remembered too; an empty value is not.
    if (value.index() != 0) _otherCsvList[csv::keyText(value)] = row;
    if (!csv::looseEquals(value, compareValue)) return true;
    found = row;
    return false;
  });
  return found;
}

}  // namespace game
