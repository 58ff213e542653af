#include "session/protocal/ProtocalCommonInfo.h"

#include "platform/core/Singleton.h"
#include "session/SessionHooks.h"
#include "session/models/ModenManager.h"
#include "session/models/pending/ActivityModel.h"
#include "session/models/pending/BurnBossModel.h"
#include "session/models/pending/RankModel.h"
#include "session/net/MsgKey.h"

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
  auto& models = ModenManager::getInstance();
  if (id == ACTIVITY_CAMP_WAR)
    SessionHooks::fire(hooks.campWarSetStateType, ACTIVITY_CAMP_WAR, state);
  else if (id == ACTIVITY_WORLD_BOSS)
    SessionHooks::fire(hooks.worldBossSetState, state);
  else if (id == ACTIVITY_BURN_BOSS)
    models.initBurnBossModel().setState(state);
  models.initActivityModel().setActivityData(id, state);
}

void ProtocalCommonInfo::backServerOpenTime(Order& body) {
  int32_t open = body.readInt();
  int32_t now = body.readInt();
  openTime = open;
  ModenManager::getInstance().initRankModel().openTime =
      static_cast<int32_t>((static_cast<int64_t>(now) - open) / 86400);
}

void ProtocalCommonInfo::backCombineTime(Order& body) { combineTime = body.readInt(); }

}  // namespace game
