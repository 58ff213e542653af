#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// Rows of "luckyHammerEx" by coloured-egg prize id.
class ColorEggInfo : public ConfigInfoBase {
 public:
  static CsvRowPtr getRecord(const CsvKey& index) { return CsvManager::Instance().luckyHammerCsvEx().getRecord(index); }
};

}  // namespace game
