#pragma once
#include "tables/csv/CsvData.h"

namespace game {

// "card": the evolution material columns and the buff-skill column become lists.
class CardCsvData : public CsvData {
 public:
  using CsvData::CsvData;

 protected:
  void parseItem(CsvRow& dataItem) override;
};

}  // namespace game
