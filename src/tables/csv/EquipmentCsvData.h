#pragma once
#include "tables/csv/CsvData.h"

namespace game {

// "equipment": the ten growth columns arrive in ten-thousandths and are kept as reals.
class EquipmentCsvData : public CsvData {
 public:
  using CsvData::CsvData;

 protected:
  void parseItem(CsvRow& dataItem) override;

 private:
  int growth_[10] = {};
  int resolved_ = -1;
};

}  // namespace game
