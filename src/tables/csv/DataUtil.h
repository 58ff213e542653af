#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ByteArray.h"
#include "tables/csv/CsvValue.h"

namespace game {

// One data row of the text table form: a cell per column name (absent under an empty name).
using CsvTextRow = std::vector<CsvValue>;

// Helpers of the comma-separated text form of tables.
class DataUtil {
 public:
  DataUtil() = delete;

  // Text of `len` bytes from the read position (-1 or too many: all that is left), as UTF-8 (with or
  // without its byte-order mark) or GB2312; the position moves past the bytes read.
  static std::string readString(platform::ByteArray& ba, int64_t len = -1);
  // Whether `len` bytes from the read position look like UTF-8; the position stays.
  static bool isUTF8(const platform::ByteArray& ba, int64_t len = -1);
  // The data rows of a text, typed by its types line; sets lastColumnNames.
  static std::vector<CsvTextRow> csvToArray(std::string_view csvString);

  static std::vector<std::string> lastColumnNames;
};

}  // namespace game
