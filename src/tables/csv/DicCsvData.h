#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tables/csv/CsvData.h"
#include "tables/csv/DataUtil.h"

namespace game {

// A table in the comma-separated text form, reached by a key column once its index is built.
class DicCsvData : public CsvData {
 public:
  using CsvData::CsvData;

  void parseConfig(platform::ByteArray data) override;
  // Indexes the rows by the column `keyName`; the first index built stays.
  void buildIndex(std::string_view keyName);
  // The row whose key cell is the integer `keyValue`, or null (also before an index exists).
  const CsvTextRow* getRowByKey(int64_t keyValue) const;
  // The same row as a new record of column name to cell, or null.
  CsvRowPtr getRowObjectByKey(int64_t keyValue) const;

  std::vector<CsvTextRow> list;
  std::vector<std::string> keyNames;
  std::optional<std::unordered_map<int64_t, size_t>> keyIndexMap;
};

}  // namespace game
