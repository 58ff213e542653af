#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One column of a table as written: its name (without "Csv_") and its binary type code.
struct TableColumn {
  std::string name;
  int8_t type = 2;
};

// Writes the binary table form that ParseBinCsv reads: header, type codes, name offsets, records and
// a string pool in which equal strings are stored once. Cells are given as text and converted by the
// column's type: whole numbers for the integer codes, a real for code 3 (stored as its float bits),
// pool strings for the text codes. A cell that does not fit its column throws std::invalid_argument.
class BinTableWriter {
 public:
  explicit BinTableWriter(std::vector<TableColumn> columns, std::string tableName = {});

  // Missing trailing cells are empty (0 or empty text); more cells than columns is an error.
  void addRow(const std::vector<std::string>& cells);
  // Bytes from one record to the next; must cover the fields (extra bytes are zero).
  void setRecordSize(uint32_t size) { recordSize_ = size; }
  // The header's pool size word, which readers ignore.
  void setStrSize(uint32_t size) { strSize_ = size; }

  std::vector<uint8_t> finish() const;

  static int width(int8_t type) { return type == 0 ? 1 : type == 1 ? 2 : 4; }
  static bool isText(int8_t type) { return (type >= 4 && type <= 10) || type == 13; }

 private:
  uint32_t intern(const std::string& text);
  [[noreturn]] void fail(size_t row, size_t column, const std::string& why) const;

  std::string tableName_;
  std::vector<TableColumn> columns_;
  std::vector<uint32_t> nameOffsets_;
  std::vector<std::vector<uint8_t>> records_;
  std::vector<uint8_t> pool_;
  std::map<std::string, uint32_t> pooled_;
  uint32_t widths_ = 0;
  std::optional<uint32_t> recordSize_;
  std::optional<uint32_t> strSize_;
};

}  // namespace game
