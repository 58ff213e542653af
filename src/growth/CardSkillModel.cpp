/*
 * Looks up what a skill breakthrough costs under a key built from the level, so level 10 reads
 * "ActiveSkillLevelUp10"; a missing row is logged and gives no value, not a zero cost.
 */
#include "growth/CardSkillModel.h"

#include <string>

#include "platform/core/Log.h"
#include "tables/info/CoefInfo.h"

namespace game {

std::optional<CardSkillModel::NeedGoods> CardSkillModel::getNeedGoods(int32_t level) const {
  const std::string key = "ActiveSkillLevelUp" + std::to_string(level);
  auto row = CoefInfo::getRecord(key);
  if (!row) {
    platform::log::warn("coef row {} missing: no skill breakthrough cost", key);
    return std::nullopt;
  }
  return NeedGoods{row->getInt32("Csv_Param1"), row->getNumber("Csv_Param2"), row->getNumber("Csv_Param3"),
                   row->getInt32("Csv_Param4")};
}

}  // namespace game
