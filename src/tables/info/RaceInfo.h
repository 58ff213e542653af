#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// Rows of "race" by arena reward row id.
class RaceInfo : public ConfigInfoBase {
 public:
  static CsvRowPtr getRecord(const CsvKey& index) { return CsvManager::Instance().raceCsv().getRecord(index); }
};

}  // namespace game
