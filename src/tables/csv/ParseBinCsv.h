#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tables/csv/IParseCsv.h"

namespace game {

// The five little-endian words that open a binary table.
struct Header {
  uint32_t id = 0;          // "BIN\0"
  uint32_t records = 0;     // R
  uint32_t fields = 0;      // F
  uint32_t recordSize = 0;  // S, from one record to the next
  uint32_t strsize = 0;     // size of the string pool; not needed to read
};

// Reader of the binary table form: header, F type codes, F name offsets, R records of S bytes, string pool.
// The whole entry is checked when the list is read, so a truncated or damaged entry gives no rows at all
// instead of rows that fail later.
class ParseBinCsv : public IParseCsv {
 public:
  static constexpr int8_t FT_I8 = 0;
  static constexpr int8_t FT_I16 = 1;
  static constexpr int8_t FT_I32 = 2;
  static constexpr int8_t FT_F32 = 3;  // delivered as its raw 32 bits
  static constexpr int8_t FT_I8A = 4;
  static constexpr int8_t FT_I16A = 5;
  static constexpr int8_t FT_I32A = 6;
  static constexpr int8_t FT_F32A = 7;
  static constexpr int8_t FT_STR = 8;
  static constexpr int8_t FT_NSTR = 9;  // translated text
  static constexpr int8_t FT_REMARK = 10;
  static constexpr int8_t FT_IDX = 11;
  static constexpr int8_t FT_KEY = 12;
  static constexpr int8_t FT_MAP = 13;
  static constexpr uint32_t kMagic = 0x42494E00;  // the first word read big-endian
  // Limits that keep a damaged entry from turning into gigabytes of row objects.
  static constexpr uint32_t kMaxRecords = 1u << 20;
  static constexpr uint32_t kMaxFields = 1u << 16;

  explicit ParseBinCsv(std::string tableName = {}) : tableName_(std::move(tableName)) {}

  std::optional<CsvParseResult> parseList(platform::ByteArray data) override;
  void parseItem(CsvRow& dataItem) override;

  const Header& header() const { return header_; }
  std::vector<int8_t> fieldsType() const;
  std::vector<std::string> fieldsName() const;
  uint64_t recordTotalSize() const { return uint64_t(header_.records) * header_.recordSize; }
  size_t strBeginOffset() const;

 private:
  struct Block;
  std::string tableName_;
  Header header_;
  std::shared_ptr<Block> block_;
};

}  // namespace game
