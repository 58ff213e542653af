#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// Rows of "activity" by activity id.
class ActivityInfo : public ConfigInfoBase {
 public:
  static CsvRowPtr getRecord(const CsvKey& index) { return CsvManager::Instance().activityCsv().getRecord(index); }
};

}  // namespace game
