#include "tables/csv/CardCsvData.h"

namespace game {

void CardCsvData::parseItem(CsvRow& row) {
  if (resolved_ != parseCount()) {
    const char* lists[] = {"Csv_EvolveNeedCardList", "Csv_EvolveNeedItemList", "Csv_TEvolveNeedItemList",
                           "Csv_SEvolveNeedHonour"};
    for (int i = 0; i < 4; ++i) lists_[i] = row.field(lists[i]);
    buffSkill_ = row.addField("Csv_BuffSkill");
    resolved_ = parseCount();
  }
  std::string scratch;
  row.reserveFields(5);
  // Empty text stays empty: readers test for it (or for more than one part).
  for (int f : lists_) {
    std::string_view text = row.viewTextAt(f, scratch);
    if (!text.empty()) row.setAt(f, csv::splitPipe(text));
  }
  row.setAt(buffSkill_, csv::splitPipe(row.viewTextAt(buffSkill_, scratch)));
}

}  // namespace game
