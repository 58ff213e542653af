/*
 * Stores the opening and combine times the server pushes, and hands activity states to the session
 * hooks without keeping them. The day count is worked out from the stored opening time on demand.
 */
#include "session/protocal/ProtocalCommonInfo.h"

#include <cmath>

#include "platform/core/Singleton.h"
#include "session/SessionHooks.h"
#include "session/net/MsgKey.h"
#include "tables/utils/Pub.h"

namespace game {

ProtocalCommonInfo& ProtocalCommonInfo::getInstance() { return platform::Singleton<ProtocalCommonInfo>::getInstance(); }

void ProtocalCommonInfo::init(MsgMap& map) {
  map[MsgKey::MsgId_Common_UpdateActivityState] = [this](Order& o) { backActivityState(o); };
  map[MsgKey::MsgId_Common_ServerOpenTime] = [this](Order& o) { backServerOpenTime(o); };
  map[MsgKey::MsgId_ServerCombineTime_Info] = [this](Order& o) { backCombineTime(o); };
}

void ProtocalCommonInfo::backActivityState(Order& body) {
  int32_t id = body.readInt();
  int32_t state = body.readInt();
  auto& hooks = SessionHooks::instance();
  if (id == ACTIVITY_CAMP_WAR || id == ACTIVITY_HOME_CAMP_WAR)
    SessionHooks::fire(hooks.campWarSetStateType, id, state);
  else if (id == ACTIVITY_WORLD_BOSS)
    SessionHooks::fire(hooks.worldBossSetState, state);
  else if (id == ACTIVITY_BURN_BOSS)
    SessionHooks::fire(hooks.burnBossSetState, state);
  // Fired for every id, after the specific hook if there is one, so an activity without a branch
  // above is still reported here.
  SessionHooks::fire(hooks.setActivityData, id, state);
}

void ProtocalCommonInfo::backServerOpenTime(Order& body) {
  openTime = body.readInt();
  body.readInt();  // the server's time; the server clock already follows it
}

int32_t ProtocalCommonInfo::serverOpenDays() const {
  if (openTime <= 0) return 0;
  // Opened at 1000000 with the server clock at 1172800.7, the difference is 172800 and the result
  // 2; one second earlier it is 1. A clock less than a day behind the opening time gives 0, as
  // trunc rounds towards zero.
  return static_cast<int32_t>(std::trunc((std::floor(Pub::getServerTime()) - openTime) / 86400.0));
}

void ProtocalCommonInfo::backCombineTime(Order& body) { combineTime = body.readInt(); }

}  // namespace game
