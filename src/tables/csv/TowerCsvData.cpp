/*
 * Splits a pipe-separated column into a text list in an added field, finding the field numbers
 * again whenever parseCount() changes.
 */
#include "tables/csv/TowerCsvData.h"

namespace game {

void TowerCsvData::parseItem(CsvRow& row) {
  if (resolved_ != parseCount()) {
    group_ = row.field("Csv_MonsterGroup3");
    id3Arr_ = row.addField("id3Arr");
    resolved_ = parseCount();
  }
  std::string scratch;
  std::string_view group = row.viewTextAt(group_, scratch);
  row.setAt(id3Arr_, group.empty() ? TextList{} : csv::splitPipe(group));
}

}  // namespace game
