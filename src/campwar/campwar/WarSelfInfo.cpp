/*
 * Makes the one shared record on first use; the role id is read once, in the constructor.
 */
#include "campwar/campwar/WarSelfInfo.h"

#include "platform/core/Singleton.h"
#include "session/records/PlayerCtrl.h"

namespace game {

WarSelfInfo& WarSelfInfo::Instance() { return platform::Singleton<WarSelfInfo>::getInstance(); }

WarSelfInfo::WarSelfInfo() : actorId(static_cast<int32_t>(PlayerCtrl::getInstance().playerData.Player_ActorId)) {}

}  // namespace game
