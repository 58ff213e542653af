/*
 * Builds a binary table in memory. The constructor puts the column names into the string pool,
 * addRow converts each row into a record of fixed width and adds its texts to the same pool, and
 * finish joins header, column data, records and pool. Text fields and column names are stored as
 * offsets into the pool. finish changes nothing, so rows may still be added after it and the table
 * written again.
 */
#include "tables/writer/BinTableWriter.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "tables/csv/CsvValue.h"

namespace game {

namespace {

// Appends the low n bytes of v, least significant first: 0x1234 with n = 2 is stored as 34 12.
void put(std::vector<uint8_t>& out, uint64_t v, int n) {
  for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

BinTableWriter::BinTableWriter(std::vector<TableColumn> columns, std::string tableName)
    : tableName_(std::move(tableName)), columns_(std::move(columns)) {
  for (const auto& c : columns_) {
    nameOffsets_.push_back(intern(c.name));
    widths_ += static_cast<uint32_t>(width(c.type));
  }
}

// Returns the offset of the text's pool entry, a two-byte length followed by the bytes; that
// length field sets the 65535 limit. With "ab" as the first entry at offset 0, the next new text
// gets offset 4, and a repeated "ab" gets 0 again.
uint32_t BinTableWriter::intern(const std::string& text) {
  if (text.size() > 0xFFFF)
    throw std::invalid_argument("table " + tableName_ + ": text of " + std::to_string(text.size()) +
                                " bytes is over 65535");
  auto it = pooled_.find(text);
  if (it != pooled_.end()) return it->second;
  auto offset = static_cast<uint32_t>(pool_.size());
  put(pool_, text.size(), 2);
  pool_.insert(pool_.end(), text.begin(), text.end());
  pooled_.emplace(text, offset);
  return offset;
}

void BinTableWriter::fail(size_t row, size_t column, const std::string& why) const {
  throw std::invalid_argument("table " + tableName_ + ", row " + std::to_string(row + 1) + ", column " +
                              columns_[column].name + ": " + why);
}

void BinTableWriter::addRow(const std::vector<std::string>& cells) {
  // The record is stored only after its last cell converts, so a failing row adds no record,
  // though texts it had already interned stay in the pool.
  const size_t row = records_.size();
  if (cells.size() > columns_.size())
    throw std::invalid_argument("table " + tableName_ + ", row " + std::to_string(row + 1) + ": " +
                                std::to_string(cells.size()) + " cells for " + std::to_string(columns_.size()) +
                                " columns");
  std::vector<uint8_t> record;
  record.reserve(widths_);
  for (size_t c = 0; c < columns_.size(); ++c) {
    const std::string empty;
    const std::string& cell = c < cells.size() ? cells[c] : empty;
    const int8_t type = columns_[c].type;
    if (isText(type)) {
      try {
        put(record, intern(cell), 4);
      } catch (const std::invalid_argument& e) {
        // Rethrown so that the message about the length also names the row and column.
        fail(row, c, e.what());
      }
      continue;
    }
    double v = csv::textToNumber(cell);
    if (type == 3) {
      if (std::isnan(v)) fail(row, c, "\"" + cell + "\" is not a number");
      float f = static_cast<float>(v);
      uint32_t bits;
      std::memcpy(&bits, &f, 4);
      put(record, bits, 4);
      continue;
    }
    if (std::isnan(v) || std::trunc(v) != v) fail(row, c, "\"" + cell + "\" is not a whole number");
    // Code 0 is signed and code 1 unsigned. The four-byte codes accept both readings, so -1 and
    // 4294967295 both pass and give the same four bytes.
    double lo = type == 0 ? -128 : type == 1 ? 0 : -2147483648.0;
    double hi = type == 0 ? 127 : type == 1 ? 65535 : 4294967295.0;
    if (v < lo || v > hi) fail(row, c, cell + " does not fit the column");
    // The step through int64_t is needed because converting a negative double straight to an
    // unsigned type is undefined. put then keeps the low bytes, so -1 in one byte is FF.
    auto bits = static_cast<uint64_t>(static_cast<int64_t>(v));
    put(record, bits, width(type));
  }
  records_.push_back(std::move(record));
}

std::vector<uint8_t> BinTableWriter::finish() const {
  const uint32_t S = recordSize_.value_or(widths_);
  // Each record is exactly widths_ bytes long, so this check keeps the padding length S - r.size()
  // below from wrapping around.
  if (S < widths_)
    throw std::invalid_argument("table " + tableName_ + ": record size " + std::to_string(S) + " below " +
                                std::to_string(widths_));
  std::vector<uint8_t> out = {0x42, 0x49, 0x4E, 0x00};  // the magic "BIN\0"
  // 20 is the magic plus four words, and 5 is one type byte plus one four-byte offset per column.
  // With two columns the records start at byte 30.
  out.reserve(20 + 5 * columns_.size() + records_.size() * S + pool_.size());
  put(out, records_.size(), 4);
  put(out, columns_.size(), 4);
  put(out, S, 4);
  put(out, strSize_.value_or(static_cast<uint32_t>(pool_.size())), 4);
  for (const auto& c : columns_) out.push_back(static_cast<uint8_t>(c.type));
  for (uint32_t offset : nameOffsets_) put(out, offset, 4);
  for (const auto& r : records_) {
    out.insert(out.end(), r.begin(), r.end());
    out.insert(out.end(), S - r.size(), 0);
  }
  out.insert(out.end(), pool_.begin(), pool_.end());
  return out;
}

}  // namespace game
