#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// Rows of "barrier" by campaign stage id.
class BattleBarrierInfo : public ConfigInfoBase {
 public:
  static CsvRowPtr getRecord(const CsvKey& index) { return CsvManager::Instance().barrierCsv().getRecord(index); }
};

}  // namespace game
