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
    for (size_t f = 0; f < block_->layout.columns(); ++f) names.emplace_back(block_->layout.name(static_cast<int>(f)));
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
    if (F > kMaxFields) throw Malformed(std::to_string(F) + " fields");
    // The field descriptions lie inside the entry (checked just above): read them from the bytes.
    const uint8_t* bytes = data.data();
    auto le32 = [](const uint8_t* p) {
      return uint64_t(p[0]) | (uint64_t(p[1]) << 8) | (uint64_t(p[2]) << 16) | (uint64_t(p[3]) << 24);
    };
    uint64_t width = 0;
    for (uint64_t f = 0; f < F; ++f) width += RowLayout::width(static_cast<int8_t>(bytes[20 + f]));
    if (width > S) throw Malformed("record size " + std::to_string(S) + " below the fields' " + std::to_string(width));
    if (F == 0 && R > 0) throw Malformed("records without fields");
    // Each record becomes a row object many times its size; no real table comes near these limits.
    if (R > kMaxRecords) throw Malformed(std::to_string(R) + " records");
    const uint64_t recordsStart = 20 + 5 * F;
    if (R * S > data.length() - recordsStart)
      throw Malformed(std::to_string(R) + " records of " + std::to_string(S) + " bytes pass the end");
    layout.poolStart = recordsStart + R * S;
    const uint64_t poolSize = data.length() - layout.poolStart;
    const uint8_t* pool = bytes + layout.poolStart;
    // A pool string at an offset, checked against the pool's end.
    auto poolText = [&](uint64_t offset, const char* what) {
      if (offset + 2 > poolSize || offset + 2 + (pool[offset] | (pool[offset + 1] << 8)) > poolSize)
        throw Malformed(std::string(what) + " at " + std::to_string(offset) + " outside the pool");
      return std::string_view(reinterpret_cast<const char*>(pool + offset + 2), pool[offset] | (pool[offset + 1] << 8));
    };

    auto columnName = [&](uint64_t f) { return poolText(le32(bytes + 20 + F + 4 * f), "a column name"); };
    size_t nameBytes = 0;
    for (uint64_t f = 0; f < F; ++f) nameBytes += 4 + columnName(f).size();
    // Names may share pool strings; many columns naming one long string must not exhaust memory.
    if (nameBytes > (64u << 20)) throw Malformed(std::to_string(nameBytes) + " bytes of column names");
    layout.reserve(F, nameBytes);
    uint32_t offset = 0;
    size_t textFields = 0;
    for (uint64_t f = 0; f < F; ++f) {
      const auto type = static_cast<int8_t>(bytes[20 + f]);
      layout.addColumn("Csv_", columnName(f), type, offset);
      offset += static_cast<uint32_t>(RowLayout::width(type));
      if (type == FT_NSTR) block->translated.push_back(static_cast<int>(f));
      textFields += RowLayout::isText(type);
    }
    std::vector<uint32_t> textCells;
    textCells.reserve(textFields);
    for (uint64_t f = 0; f < F; ++f)
      if (layout.column(static_cast<int>(f)).text) textCells.push_back(layout.column(static_cast<int>(f)).offset);

    // Every text cell must name a string inside the pool; then no later read can fail. The records are
    // known to lie inside the entry, so the cells are read straight from the bytes.
    block->rows.reserve(R);
    for (uint64_t i = 0; i < R; ++i) {
      const size_t at = recordsStart + i * S;
      for (uint32_t cell : textCells) poolText(le32(bytes + at + cell), "a cell's text");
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
    const bool translate = keyType == FT_NSTR && !ParseMoUtil::getInstance().configStrMap().empty();
    for (CsvRow& row : block->rows) {
      if (!textKey) {
        list->put(CsvKey(layout.readRaw(row.byteArrPointer, 0)), &row);
        continue;
      }
      std::string_view key = layout.readPoolText(row.byteArrPointer, 0);
      if (translate) {
        std::string shown = _GT(std::string(key));
        if (shown != key) key = list->ownText(std::move(shown));
      }
      uint32_t index = CsvKey::indexOf(key);
      if (index != CsvKey::kNoIndex) {
        list->putIndex(index, &row);
      } else {
        list->putText(key, &row);  // a view into the pool, which the list's owner keeps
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
