#pragma once
#include "tables/csv/CsvData.h"

namespace game {

// "skill": empty effect names, the default magic type, the flip flag, four offset pairs and four delays.
class SkillCsvData : public CsvData {
 public:
  using CsvData::CsvData;

 protected:
  void parseItem(CsvRow& dataItem) override;

 private:
  // Field numbers of the columns the hook reads and the values it adds, found once per parse.
  struct Fields {
    int effects[4];
    int magic, flipIn, flip;
    int offsetsIn[4], offsets[4];
    int delaysIn[4], delays[4];
  };
  Fields f_{};
  int resolved_ = -1;
};

}  // namespace game
