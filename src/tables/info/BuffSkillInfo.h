#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// Rows of "buffSkill", by their own id or found by buff id.
class BuffSkillInfo : public ConfigInfoBase {
 public:
  static CsvRowPtr readConfigSkillId(const CsvKey& buffSkillId) {
    return CsvManager::Instance().buffSkillCsv().getRecord(buffSkillId);
  }
  // The buff skill of a buff; also keeps its start and end effect offsets in the two points below.
  static CsvRowPtr readConfigByBuffId(const CsvValue& buffId);

  // Offsets of the buff skill last read by buff id; effects played without an offset of their own take them.
  static inline IntPoint Buff_MyEffectOffset{};
  static inline IntPoint Buff_MyEndEffectOffset{};
};

}  // namespace game
