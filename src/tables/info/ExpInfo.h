#pragma once
#include "tables/csv/CsvManager.h"

namespace game {

// Rows of "exp" by level.
class ExpInfo {
 public:
  static CsvRowPtr getRecord(const CsvKey& index) { return CsvManager::Instance().expCsv().getRecord(index); }
};

}  // namespace game
