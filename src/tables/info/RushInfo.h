#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// Rows of "RushCfg" by card break-through level.
class RushInfo : public ConfigInfoBase {
 public:
  static CsvRowPtr getRecord(const CsvKey& index) { return CsvManager::Instance().RushCfgCsv().getRecord(index); }
};

}  // namespace game
