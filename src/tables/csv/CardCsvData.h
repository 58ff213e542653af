#pragma once
#include "tables/csv/CsvData.h"

namespace game {

// "card": the evolution material columns and the buff-skill column become lists.
class CardCsvData : public CsvData {
 public:
  using CsvData::CsvData;

 protected:
  void parseItem(CsvRow& dataItem) override;

 private:
  int lists_[4] = {-1, -1, -1, -1};
  int buffSkill_ = -1;
  int resolved_ = -1;
};

}  // namespace game
