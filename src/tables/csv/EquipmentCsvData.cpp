/*
 * Scales an equipment row's growth columns from ten-thousandths to reals, so 12500 becomes 1.25.
 * Column positions are looked up by name once per parse count and reused for later rows.
 */
#include "tables/csv/EquipmentCsvData.h"

namespace game {

void EquipmentCsvData::parseItem(CsvRow& row) {
  // Positions belong to one parse; a changed count makes them stale.
  if (resolved_ != parseCount()) {
    const char* columns[] = {"Csv_GrowMaxHP",        "Csv_GrowPhysicalAttack",
                             "Csv_GrowSpellAttack",  "Csv_GrowPhysicalDefense",
                             "Csv_GrowSpellDefense", "Csv_GrowPresent",
                             "Csv_GrowDodge",        "Csv_GrowFatal",
                             "Csv_GrowDuctility",    "Csv_GrowCure"};
    for (int i = 0; i < 10; ++i) growth_[i] = row.field(columns[i]);
    resolved_ = parseCount();
  }
  row.reserveFields(10);
  for (int f : growth_) {
    if (row.hasAt(f)) row.setAt(f, row.getNumberAt(f) / 10000);
  }
}

}  // namespace game
