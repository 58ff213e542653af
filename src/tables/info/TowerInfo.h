#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// Rows of "tower" by tower floor id.
class TowerInfo : public ConfigInfoBase {
 public:
  static CsvRowPtr getRecord(const CsvKey& index) { return CsvManager::Instance().towerCsv().getRecord(index); }
};

}  // namespace game
