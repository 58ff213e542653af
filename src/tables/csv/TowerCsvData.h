#pragma once
#include "tables/csv/CsvData.h"

namespace game {

// "tower": `id3Arr`, the card ids of the floor's third monster group as texts.
class TowerCsvData : public CsvData {
 public:
  using CsvData::CsvData;

 protected:
  void parseItem(CsvRow& dataItem) override;
};

}  // namespace game
