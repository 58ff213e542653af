/*
 * Fills the list with consecutive levels at construction, so a row's index equals its rank level.
 */
#include "arena/honor/HonorModel.h"

#include "platform/core/Singleton.h"

namespace game {

HonorModel& HonorModel::getInstance() { return platform::Singleton<HonorModel>::getInstance(); }

HonorModel::HonorModel() {
  for (int32_t level = 0; level < RANK_COUNT; ++level) dataList_.push_back(level);
}

}  // namespace game
