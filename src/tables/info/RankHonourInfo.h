#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// Rows of "rankHonour" by military rank, from 0.
class RankHonourInfo : public ConfigInfoBase {
 public:
  static CsvRowPtr getRecord(const CsvKey& index) { return CsvManager::Instance().rankHonourCsv().getRecord(index); }
};

}  // namespace game
