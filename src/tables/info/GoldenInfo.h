#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// Rows of "luckyHammer" by golden-egg prize id.
class GoldenInfo : public ConfigInfoBase {
 public:
  static CsvRowPtr getRecord(const CsvKey& index) { return CsvManager::Instance().luckyHammerCsv().getRecord(index); }
};

}  // namespace game
