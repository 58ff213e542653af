#pragma once
#include <set>
#include <string>
#include <string_view>

#include "tables/csv/CsvData.h"

namespace game {

// "config": one signed number per name.
class ConfigCsvData : public CsvData {
 public:
  using CsvData::CsvData;
  // `Csv_Value` of the named row as a signed 32-bit integer; 0 (logged once) for a name the table lacks.
  int32_t configValueByName(std::string_view index);

 private:
  std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace game
