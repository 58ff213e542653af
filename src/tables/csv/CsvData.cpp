/*
 * Picks a parser from the entry's first bytes, keeps the resulting row list and decodes rows
 * lazily: getRecord() and walkRows() both pass a row through decode() before handing it out.
 */
#include "tables/csv/CsvData.h"

#include "tables/csv/ParseBinCsv.h"

namespace game {

void CsvData::parseConfig(platform::ByteArray data) {
  ++parseCount_;
  data.setPosition(0);
  bool binary = data.length() >= 4 && data.data()[0] == 0x42 && data.data()[1] == 0x49 && data.data()[2] == 0x4E &&
                data.data()[3] == 0x00;
  if (binary) {
    _iParse = std::make_unique<ParseBinCsv>(name_);
  } else {
    _iParse = std::make_unique<ParseTextCsv>();
  }
  auto result = _iParse->parseList(std::move(data));
  // A failed parse keeps the earlier rows and length.
  if (!result) return;
  csvList_ = std::move(result->list);
  configLength = result->length;
}

void CsvData::decode(CsvRow& row) {
  if (row.isParse) return;
  if (_iParse) _iParse->parseItem(row);
  // Set before the hook runs, so a hook that looks up this same row does not decode it again.
  row.isParse = true;
  parseItem(row);
}

CsvRowPtr CsvData::getRecord(const CsvKey& index) {
  if (index.isMinusOne() || !csvList_) return nullptr;
  CsvRowPtr row = csvList_->at(index);
  if (row) decode(*row);
  return row;
}

CsvRowPtr CsvData::findRowByIndex(const CsvValue& compareValue, std::string_view compareIndex) {
  CsvRowPtr found;
  walkRows([&](const CsvRowPtr& row) {
    if (!csv::looseEquals(row->get(compareIndex), compareValue)) return true;
    found = row;
    return false;
  });
  return found;
}

}  // namespace game
