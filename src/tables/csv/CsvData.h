#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/ByteArray.h"
#include "tables/csv/CsvKey.h"
#include "tables/csv/CsvRow.h"
#include "tables/csv/CsvRowList.h"
#include "tables/csv/IParseCsv.h"

namespace game {

// One configuration table: rows by key, each decoded on first read and then shared by every reader.
// Lookups give null for a missing key and never fail.
class CsvData {
 public:
  explicit CsvData(std::string name = {}) : name_(std::move(name)) {}
  virtual ~CsvData() = default;
  CsvData(const CsvData&) = delete;
  CsvData& operator=(const CsvData&) = delete;

  const std::string& name() const { return name_; }

  // Reads a whole entry: the binary form by its magic, anything else gives no rows.
  virtual void parseConfig(platform::ByteArray data);
  // The decoded row of a key (number or its decimal text), or null; -1 never names a row.
  CsvRowPtr getRecord(const CsvKey& index);
  // Records in the entry, duplicates of a key included; 0 before parsing.
  int64_t getDataLength() const { return configLength; }
  // First row in key order whose value under `compareIndex` ("Csv_..." name) equals `compareValue`,
  // compared as numbers when either side is one.
  virtual CsvRowPtr findRowByIndex(const CsvValue& compareValue, std::string_view compareIndex);
  // The rows by key for readers that walk the keys; null until parsed.
  const CsvRowList* csvList() const { return csvList_.get(); }

 protected:
  // Run once on each row right after its columns are decoded.
  virtual void parseItem(CsvRow& dataItem) { (void)dataItem; }
  // Counts the entries parsed, so hooks know when the field numbers they keep are stale.
  int parseCount() const { return parseCount_; }
  // Decodes (parser, then hook) a row that is not decoded yet.
  void decode(CsvRow& row);
  // Every row in key order, decoded; fn returns false to stop.
  template <class F>
  void walkRows(F&& fn) {
    if (!csvList_) return;
    csvList_->forEach([&](const CsvRowPtr& row) {
      decode(*row);
      return fn(row);
    });
  }

  std::string name_;
  std::shared_ptr<CsvRowList> csvList_;
  int64_t configLength = 0;
  std::unique_ptr<IParseCsv> _iParse;

 private:
  int parseCount_ = 0;
};

}  // namespace game
