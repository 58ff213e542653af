#include "session/net/SMsgNo.h"

#include "platform/core/Singleton.h"
#include "session/protocal/ProtocalAdultInfoBox.h"
#include "session/protocal/ProtocalBuffInfo.h"
#include "session/protocal/ProtocalCommonInfo.h"
#include "session/protocal/ProtocalCreateRoleInfo.h"
#include "session/protocal/ProtocalEntityInfo.h"
#include "session/protocal/ProtocalLoginState.h"
#include "session/protocal/ProtocalMessageInfo.h"
#include "session/protocal/ProtocalRandInfo.h"
#include "session/protocal/pending/ProtocalAchieveInfo.h"
#include "session/protocal/pending/ProtocalActiviData.h"
#include "session/protocal/pending/ProtocalArenaInfo.h"
#include "session/protocal/pending/ProtocalBattleReport.h"
#include "session/protocal/pending/ProtocalBlackMarket.h"
#include "session/protocal/pending/ProtocalBlessTrees.h"
#include "session/protocal/pending/ProtocalBurnBossInfo.h"
#include "session/protocal/pending/ProtocalCampBattle.h"
#include "session/protocal/pending/ProtocalCardInfo.h"
#include "session/protocal/pending/ProtocalChatInfo.h"
#include "session/protocal/pending/ProtocalEquipmentSystem.h"
#include "session/protocal/pending/ProtocalFriendInfo.h"
#include "session/protocal/pending/ProtocalFullWarInfo.h"
#include "session/protocal/pending/ProtocalGiveCard.h"
#include "session/protocal/pending/ProtocalGoddessSystem.h"
#include "session/protocal/pending/ProtocalGoldenEggInfo.h"
#include "session/protocal/pending/ProtocalItemInfo.h"
#include "session/protocal/pending/ProtocalLuckyEggInfo.h"
#include "session/protocal/pending/ProtocalMailInfo.h"
#include "session/protocal/pending/ProtocalQualifyInfo.h"
#include "session/protocal/pending/ProtocalRankInfo.h"
#include "session/protocal/pending/ProtocalShopInfo.h"
#include "session/protocal/pending/ProtocalTowerInfo.h"
#include "session/protocal/pending/ProtocalWorldBossInfo.h"

namespace game {

SMsgNo::SMsgNo() {
  // The fixed order of the handler classes; a later entry under an id would replace an earlier one.
  ProtocalCommonInfo::getInstance().init(map_);
  ProtocalLoginState::getInstance().init(map_);
  ProtocalEntityInfo::getInstance().init(map_);
  ProtocalRandInfo::getInstance().init(map_);
  ProtocalBattleReport::getInstance().init(map_);
  ProtocalCardInfo::getInstance().init(map_);
  ProtocalItemInfo::getInstance().init(map_);
  ProtocalMessageInfo::getInstance().init(map_);
  ProtocalAchieveInfo::getInstance().init(map_);
  ProtocalFriendInfo::getInstance().init(map_);
  ProtocalShopInfo::getInstance().init(map_);
  ProtocalRankInfo::getInstance().init(map_);
  ProtocalArenaInfo::getInstance().init(map_);
  ProtocalFullWarInfo::getInstance().init(map_);
  ProtocalMailInfo::getInstance().init(map_);
  ProtocalTowerInfo::getInstance().init(map_);
  ProtocalAdultInfoBox::getInstance().init(map_);
  ProtocalWorldBossInfo::getInstance().init(map_);
  ProtocalCampBattle::getInstance().init(map_);
  ProtocalBuffInfo::getInstance().init(map_);
  ProtocalActiviData::getInstance().init(map_);
  ProtocalCreateRoleInfo::getInstance().init(map_);
  ProtocalEquipmentSystem::getInstance().init(map_);
  ProtocalGoldenEggInfo::getInstance().init(map_);
  ProtocalBlessTrees::getInstance().init(map_);
  ProtocalGiveCard::getInstance().init(map_);
  ProtocalGoddessSystem::getInstance().init(map_);
  ProtocalBlackMarket::getInstance().init(map_);
  ProtocalQualifyInfo::getInstance().init(map_);
  ProtocalChatInfo::getInstance().init(map_);
  ProtocalBurnBossInfo::getInstance().init(map_);
  ProtocalLuckyEggInfo::getInstance().init(map_);
}

const MsgHandler* SMsgNo::getMsg(int32_t id) {
  auto& table = platform::Singleton<SMsgNo>::getInstance();
  auto it = table.map_.find(id);
  return it == table.map_.end() ? nullptr : &it->second;
}

bool SMsgNo::built() { return platform::Singleton<SMsgNo>::exists(); }

size_t SMsgNo::size() { return built() ? platform::Singleton<SMsgNo>::getInstance().map_.size() : 0; }

}  // namespace game
