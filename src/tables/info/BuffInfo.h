#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// Rows of "buff" by buff id.
class BuffInfo : public ConfigInfoBase {
 public:
  static CsvRowPtr getRecord(const CsvKey& index) { return CsvManager::Instance().buffCsv().getRecord(index); }
};

}  // namespace game
