/*
 * Fetches the shared model through ModenManager and returns a copy of the gift records for its
 * current kind.
 */
#include "shop/gift/LimitationModel.h"

#include "session/models/ModenManager.h"

namespace game {

LimitationModel& LimitationModel::getInstance() { return ModenManager::getInstance().initLimitationModel(); }

std::vector<LimitationModel::Gift> LimitationModel::getGiftData() const {
  if (giftType == 1) return giftLocalData;
  if (giftType == 3) return __giftLocalData;
  return {};
}

}  // namespace game
