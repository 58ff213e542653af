#pragma once
#include "tables/csv/CsvData.h"

namespace game {

// "tower": `id3Arr`, the card ids of the floor's third monster group as texts.
class TowerCsvData : public CsvData {
 public:
  using CsvData::CsvData;

 protected:
  void parseItem(CsvRow& dataItem) override;

 private:
  int group_ = -1;
  int id3Arr_ = -1;
  int resolved_ = -1;
};

}  // namespace game
