/*
 * Both searches walk and decode the whole table on each call, because their callbacks return true
 * even after a match.
 */
#include "tables/csv/BarrierCsvData.h"

namespace game {

std::vector<CsvRowPtr>& BarrierCsvData::findRowsByIndex(const CsvValue& compareValue, std::string_view compareFields) {
  _rows.clear();
  walkRows([&](const CsvRowPtr& row) {
    if (csv::looseEquals(row->get(compareFields), compareValue)) _rows.push_back(row);
    return true;
  });
  return _rows;
}

std::vector<CsvRowPtr>& BarrierCsvData::findRows(const std::function<bool(const CsvRowPtr&)>& checkFunc,
                                                 const std::function<void(const CsvRowPtr&)>& parseFunc) {
  _records.clear();
  walkRows([&](const CsvRowPtr& row) {
    // Without a checkFunc no row is accepted and the returned list is empty; parseFunc does not
    // run either.
    if (checkFunc && checkFunc(row)) {
      if (parseFunc) parseFunc(row);
      _records.push_back(row);
    }
    return true;
  });
  return _records;
}

}  // namespace game
