#pragma once
#include <cstdint>
#include <string>

#include "tables/csv/CsvValue.h"
#include "tables/info/ConfigInfoBase.h"

namespace game {

// One row of the refine table, keyed by refine level; the list columns are indexed by quality - 1.
class EquipmentRushInfo : public ConfigInfoBase {
 public:
  explicit EquipmentRushInfo(int32_t id = -1);

  int32_t Csv_Level = 0;
  TextList Csv_RushMoneyCount;
  TextList Csv_PertectMoneyCount;
  TextList Csv_Gain;
  TextList Csv_DecomposePowerAdd;
  std::string Csv_ShowInfo;
  int32_t Csv_PlayerLv = 0;

  // Reads the row of that key; without such a row the fields stay as they are.
  void readConfig(int32_t id);
  static size_t getLength();
  // The entry of a list for a quality (position quality - 1) as a number; 0 when there is none.
  static int64_t byQuality(const TextList& list, int32_t quality);
};

}  // namespace game
