#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "tables/csv/CsvData.h"

namespace game {

// "barrier": two searches over the campaign stages. Each search refills and returns its one list, so a
// caller that needs the rows past the next search of the same kind copies them.
class BarrierCsvData : public CsvData {
 public:
  using CsvData::CsvData;

  // Rows in key order whose `compareFields` value equals `compareValue`.
  std::vector<CsvRowPtr>& findRowsByIndex(const CsvValue& compareValue, std::string_view compareFields);
  // Rows in key order that `checkFunc` accepts; `parseFunc`, when given, runs on each of them first.
  std::vector<CsvRowPtr>& findRows(const std::function<bool(const CsvRowPtr&)>& checkFunc,
                                   const std::function<void(const CsvRowPtr&)>& parseFunc = {});

 private:
  std::vector<CsvRowPtr> _rows;
  std::vector<CsvRowPtr> _records;
};

}  // namespace game
