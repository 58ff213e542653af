#pragma once
#include <map>
#include <string>
#include <string_view>

#include "tables/csv/CsvData.h"

namespace game {

// "buffSkill": effect counts never below 0, the halo list, and a search that remembers every row it
// walks past by the searched column's value, so repeated searches by buff id need no walk.
class BuffSkillCsvData : public CsvData {
 public:
  using CsvData::CsvData;
  CsvRowPtr findRowByIndex(const CsvValue& compareValue, std::string_view compareIndex) override;

 protected:
  void parseItem(CsvRow& dataItem) override;

 private:
  std::map<std::string, CsvRowPtr, std::less<>> _otherCsvList;  // by the searched value's text
};

}  // namespace game
