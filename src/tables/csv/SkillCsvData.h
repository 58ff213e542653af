#pragma once
#include "tables/csv/CsvData.h"

namespace game {

// "skill": empty effect names, the default magic type, the flip flag, four offset pairs and four delays.
class SkillCsvData : public CsvData {
 public:
  using CsvData::CsvData;

 protected:
  void parseItem(CsvRow& dataItem) override;
};

}  // namespace game
