#include "social/friend/SamePlayerModel.h"

#include "platform/core/Singleton.h"

namespace game {

SamePlayerModel& SamePlayerModel::getInstance() { return platform::Singleton<SamePlayerModel>::getInstance(); }
SamePlayerCtrl& SamePlayerCtrl::getInstance() { return platform::Singleton<SamePlayerCtrl>::getInstance(); }

void SamePlayerCtrl::setTotal() { ++totals_; }
void SamePlayerCtrl::setData() { ++lists_; }

}  // namespace game
