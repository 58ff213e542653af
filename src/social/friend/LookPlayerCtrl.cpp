/*
 * Remembers whom the user asked to see, sends the detail request and puts that id and name on the
 * reply, which carries neither.
 */
#include "social/friend/LookPlayerCtrl.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "social/friend/ProtocalFriendInfo.h"

namespace game {

namespace {
int instances = 0;
}  // namespace

LookPlayerCtrl& LookPlayerCtrl::getInstance() { return platform::Singleton<LookPlayerCtrl>::getInstance(); }

LookPlayerCtrl::LookPlayerCtrl() {
  // Thrown before the count goes up, because the destructor does not run for a failed construction
  // and could not take it down again. A new instance is possible once the old one is destroyed.
  if (instances > 0) throw std::logic_error("mult instance");
  ++instances;
}

LookPlayerCtrl::~LookPlayerCtrl() { --instances; }

void LookPlayerCtrl::viewPlayer(int32_t actorId, const std::string& actorName) {
  actorId_ = actorId;
  actorName_ = actorName;
  ProtocalFriendInfo::getInstance().send_Friend_Detail(actorId);
}

void LookPlayerCtrl::backViewPlayer(PlayerInfoPtr player) {
  if (!player) return;
  player->actorId = actorId_;
  player->actorName = actorName_;
  last_ = std::move(player);
  platform::log::info("player detail: level {}, {} cards", last_->level, last_->cardList.size());
}

void LookPlayerCtrl::onViewRemoved() { view_.reset(); }

}  // namespace game
