#include "social/friend/LookPlayerCtrl.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

namespace game {

LookPlayerCtrl& LookPlayerCtrl::getInstance() { return platform::Singleton<LookPlayerCtrl>::getInstance(); }

void LookPlayerCtrl::backViewPlayer(PlayerInfoPtr player) {
  last_ = std::move(player);
  if (last_) platform::log::info("player detail: level {}, {} cards", last_->level, last_->cardList.size());
}

}  // namespace game
