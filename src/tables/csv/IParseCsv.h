#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/ByteArray.h"
#include "tables/csv/CsvRowList.h"

namespace game {

// What a parser makes of a whole table entry: the undecoded rows by key and the record count.
struct CsvParseResult {
  std::shared_ptr<CsvRowList> list;
  uint32_t length = 0;
};

// The reader of one table form.
class IParseCsv {
 public:
  virtual ~IParseCsv() = default;
  // nullopt when the entry gives no rows (not this form, or damaged).
  virtual std::optional<CsvParseResult> parseList(platform::ByteArray data) = 0;
  // Decodes one row in place.
  virtual void parseItem(CsvRow& dataItem) = 0;
};

// The parser a generic table takes for anything that is not the binary form: it reads nothing.
class ParseTextCsv : public IParseCsv {
 public:
  std::optional<CsvParseResult> parseList(platform::ByteArray) override { return std::nullopt; }
  void parseItem(CsvRow&) override {}
};

}  // namespace game
