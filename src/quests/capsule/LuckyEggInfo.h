#pragma once
#include "tables/csv/CsvManager.h"
#include "tables/csv/CsvRow.h"

namespace game {

// Rows of "luckyEgg" by capsule prize id.
class LuckyEggInfo {
 public:
  static CsvRowPtr getRecord(const CsvKey& id) { return CsvManager::Instance().luckyEggCsv().getRecord(id); }
};

}  // namespace game
