#include "tables/csv/EquipmentCsvData.h"

namespace game {

void EquipmentCsvData::parseItem(CsvRow& row) {
  for (const char* column : {"Csv_GrowMaxHP", "Csv_GrowPhysicalAttack", "Csv_GrowSpellAttack",
                             "Csv_GrowPhysicalDefense", "Csv_GrowSpellDefense", "Csv_GrowPresent", "Csv_GrowDodge",
                             "Csv_GrowFatal", "Csv_GrowDuctility", "Csv_GrowCure"}) {
    int f = row.field(column);
    if (row.hasAt(f)) row.setAt(f, row.getNumberAt(f) / 10000);
  }
}

}  // namespace game
