#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// Rows of "skill" by skill id.
class SkillInfo : public ConfigInfoBase {
 public:
  static CsvRowPtr getRecord(const CsvKey& index) { return CsvManager::Instance().skillCsv().getRecord(index); }
};

}  // namespace game
