/*
 * Loads a text table into rows and finds them by an integer key column. parseConfig() fills the
 * rows and column names, buildIndex() then maps each key to a row position, and the lookups use
 * that map, so they find nothing until both have run.
 */
#include "tables/csv/DicCsvData.h"

namespace game {

void DicCsvData::parseConfig(platform::ByteArray data) {
  data.setPosition(0);
  list = DataUtil::csvToArray(DataUtil::readString(data));
  keyNames = DataUtil::lastColumnNames;
}

void DicCsvData::buildIndex(std::string_view keyName) {
  if (keyIndexMap || keyNames.empty()) return;
  size_t column = keyNames.size();
  for (size_t i = 0; i < keyNames.size(); ++i) {
    if (keyNames[i] == keyName) {
      column = i;
      break;
    }
  }
  if (column == keyNames.size()) return;
  keyIndexMap.emplace();
  // The parser gives every row one cell per name, so `column` is in range. For a repeated key the
  // last row wins.
  for (size_t r = 0; r < list.size(); ++r) {
    // Only integer cells can be found: lookups compare integers with the cells as stored.
    if (auto* v = std::get_if<int64_t>(&list[r][column])) (*keyIndexMap)[*v] = r;
  }
}

const CsvTextRow* DicCsvData::getRowByKey(int64_t keyValue) const {
  if (!keyIndexMap) return nullptr;
  auto it = keyIndexMap->find(keyValue);
  // Points into `list`, so it holds only until the rows change.
  return it == keyIndexMap->end() ? nullptr : &list[it->second];
}

CsvRowPtr DicCsvData::getRowObjectByKey(int64_t keyValue) const {
  const CsvTextRow* row = getRowByKey(keyValue);
  if (!row) return nullptr;
  auto record = std::make_shared<CsvRow>();
  for (size_t i = 0; i < keyNames.size() && i < row->size(); ++i) record->set(keyNames[i], (*row)[i]);
  return record;
}

}  // namespace game
