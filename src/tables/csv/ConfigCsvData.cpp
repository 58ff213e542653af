/*
 * Reads a number by row name; inserting into the set succeeds only on a name's first miss, which
 * limits the warnings.
 */
#include "tables/csv/ConfigCsvData.h"

#include "platform/core/Log.h"

namespace game {

int32_t ConfigCsvData::configValueByName(std::string_view index) {
  CsvRowPtr row = getRecord(CsvKey(index));
  if (!row) {
    if (reportedMissing_.insert(std::string(index)).second)
      platform::log::warn("config: no row \"{}\", reading 0", index);
    return 0;
  }
  return row->getInt32("Csv_Value");
}

}  // namespace game
