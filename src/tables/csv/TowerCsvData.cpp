#include "tables/csv/TowerCsvData.h"

namespace game {

void TowerCsvData::parseItem(CsvRow& row) {
  std::string scratch;
  std::string_view group = row.viewText("Csv_MonsterGroup3", scratch);
  row.set("id3Arr", group.empty() ? TextList{} : csv::splitPipe(group));
}

}  // namespace game
