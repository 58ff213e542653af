#include "tables/csv/CardCsvData.h"

namespace game {

void CardCsvData::parseItem(CsvRow& row) {
  std::string scratch;
  // Empty text stays empty: readers test for it (or for more than one part).
  for (const char* column :
       {"Csv_EvolveNeedCardList", "Csv_EvolveNeedItemList", "Csv_TEvolveNeedItemList", "Csv_SEvolveNeedHonour"}) {
    int f = row.field(column);
    std::string_view text = row.viewTextAt(f, scratch);
    if (!text.empty()) row.setAt(f, csv::splitPipe(text));
  }
  row.set("Csv_BuffSkill", csv::splitPipe(row.viewText("Csv_BuffSkill", scratch)));
}

}  // namespace game
