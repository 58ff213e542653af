#include "tables/csv/ParseBinCsv.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "tables/text/ParseMoUtil.h"

namespace game {

struct ParseBinCsv::Block {
  RowLayout layout;
  std::vector<CsvRow> rows;
  std::vector<int> translated;  // fields of code 9
};

namespace {

struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A pool string at `offset` from the pool's start, checked against the entry's end.
std::string_view poolString(platform::ByteArray& ba, size_t poolStart, uint64_t offset) {
  if (offset > ba.length() - poolStart) throw Malformed("string offset " + std::to_string(offset) + " past the pool");
  ba.setPosition(poolStart + offset);
  uint16_t n = ba.readUnsignedShort();
  if (ba.bytesAvailable() < n) throw Malformed("string at " + std::to_string(offset) + " passes the end");
  return {reinterpret_cast<const char*>(ba.data() + ba.position()), n};
}

}  // namespace

std::vector<int8_t> ParseBinCsv::fieldsType() const {
  std::vector<int8_t> types;
  if (block_)
    for (size_t f = 0; f < block_->layout.columns(); ++f) types.push_back(block_->layout.type(static_cast<int>(f)));
  return types;
}

std::vector<std::string> ParseBinCsv::fieldsName() const {
  std::vector<std::string> names;
  if (block_)
    for (size_t f = 0; f < block_->layout.columns(); ++f) names.push_back(block_->layout.name(static_cast<int>(f)));
  return names;
}

size_t ParseBinCsv::strBeginOffset() const { return block_ ? block_->layout.poolStart : 0; }

std::optional<CsvParseResult> ParseBinCsv::parseList(platform::ByteArray data) {
  auto block = std::make_shared<Block>();
  RowLayout& layout = block->layout;
  Header h;
  try {
    data.setEndian(platform::Endian::Little);
    data.setPosition(0);
    h.id = data.readUnsignedInt();
    h.records = data.readUnsignedInt();
    h.fields = data.readUnsignedInt();
    h.recordSize = data.readUnsignedInt();
    h.strsize = data.readUnsignedInt();

    const uint64_t F = h.fields;
    const uint64_t R = h.records;
    const uint64_t S = h.recordSize;
    if (5 * F > data.bytesAvailable()) throw Malformed(std::to_string(F) + " fields do not fit the entry");
    std::vector<int8_t> types(F);
    std::vector<uint32_t> offsets(F);
    uint64_t width = 0;
    for (uint64_t f = 0; f < F; ++f) {
      types[f] = data.readByte();
      offsets[f] = static_cast<uint32_t>(width);
      width += RowLayout::width(types[f]);
    }
    if (width > S) throw Malformed("record size " + std::to_string(S) + " below the fields' " + std::to_string(width));
    if (F == 0 && R > 0) throw Malformed("records without fields");
    const uint64_t recordsStart = 20 + 5 * F;
    if (R * S > data.length() - recordsStart)
      throw Malformed(std::to_string(R) + " records of " + std::to_string(S) + " bytes pass the end");
    layout.poolStart = recordsStart + R * S;

    std::vector<uint32_t> nameOffsets(F);
    for (uint64_t f = 0; f < F; ++f) nameOffsets[f] = data.readUnsignedInt();
    for (uint64_t f = 0; f < F; ++f) {
      layout.addColumn("Csv_" + std::string(poolString(data, layout.poolStart, nameOffsets[f])), types[f], offsets[f]);
      if (types[f] == FT_NSTR) block->translated.push_back(static_cast<int>(f));
    }

    // Every text cell must name a string inside the pool; then no later read can fail. The records are
    // known to lie inside the entry, so the cells are read straight from the bytes.
    std::vector<uint32_t> textCells;
    for (uint64_t f = 0; f < F; ++f)
      if (RowLayout::isText(types[f])) textCells.push_back(offsets[f]);
    const uint8_t* bytes = data.data();
    const uint64_t poolSize = data.length() - layout.poolStart;
    const uint8_t* pool = bytes + layout.poolStart;
    auto le32 = [](const uint8_t* p) {
      return uint64_t(p[0]) | (uint64_t(p[1]) << 8) | (uint64_t(p[2]) << 16) | (uint64_t(p[3]) << 24);
    };
    block->rows.reserve(R);
    for (uint64_t i = 0; i < R; ++i) {
      const size_t at = recordsStart + i * S;
      for (uint32_t cell : textCells) {
        uint64_t offset = le32(bytes + at + cell);
        if (offset + 2 > poolSize || offset + 2 + (pool[offset] | (pool[offset + 1] << 8)) > poolSize)
          throw Malformed("record " + std::to_string(i) + " names text at " + std::to_string(offset) +
                          " outside the pool");
      }
      block->rows.emplace_back(&layout, static_cast<uint32_t>(at));
    }
    layout.bytes = std::move(data.bytes());
  } catch (const platform::EofError& e) {
    platform::log::error("table {}: truncated entry ({}); the table stays empty", tableName_, e.what());
    return std::nullopt;
  } catch (const Malformed& e) {
    platform::log::error("table {}: damaged entry ({}); the table stays empty", tableName_, e.what());
    return std::nullopt;
  }

  auto list = std::make_shared<CsvRowList>(block);
  list->reserve(block->rows.size());
  if (!block->rows.empty()) {
    const int8_t keyType = layout.type(0);
    const bool textKey = RowLayout::isText(keyType);
    for (CsvRow& row : block->rows) {
      if (textKey) {
        std::string_view key = layout.readPoolText(row.byteArrPointer, 0);
        if (keyType == FT_NSTR) {
          list->put(CsvKey(_GT(std::string(key))), &row);
        } else {
          list->put(CsvKey(key), &row);
        }
      } else {
        list->put(CsvKey(layout.readRaw(row.byteArrPointer, 0)), &row);
      }
    }
  }
  list->finish();
  header_ = h;
  block_ = block;
  return CsvParseResult{std::move(list), h.records};
}

void ParseBinCsv::parseItem(CsvRow& dataItem) {
  dataItem.isParse = true;
  if (!block_ || block_->translated.empty()) return;
  // Columns are read from the entry's bytes when asked for; only translated texts need storing.
  if (ParseMoUtil::getInstance().configStrMap().empty()) return;  // no catalogue: every text as stored
  for (int f : block_->translated) {
    std::string text(block_->layout.readPoolText(dataItem.byteArrPointer, f));
    std::string shown = _GT(text);
    if (shown != text) dataItem.set(block_->layout.name(f), std::move(shown));
  }
}

}  // namespace game
