#include "tables/csv/CardCsvData.h"

namespace game {

void CardCsvData::parseItem(CsvRow& row) {
  std::string scratch;
  // Empty text stays empty: readers test for it (or for more than one part).
  for (const char* column :
       {"Csv_EvolveNeedCardList", "Csv_EvolveNeedItemList", "Csv_TEvolveNeedItemList", "Csv_SEvolveNeedHonour"}) {
    std::string_view text = row.viewText(column, scratch);
    if (!text.empty()) row.set(column, csv::splitPipe(text));
  }
  row.set("Csv_BuffSkill", csv::splitPipe(row.viewText("Csv_BuffSkill", scratch)));
}

}  // namespace game
