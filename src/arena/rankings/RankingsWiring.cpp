#include "arena/rankings/RankingsWiring.h"

#include <memory>

#include "arena/qualify/ProtocalQualifyInfo.h"
#include "arena/rankings/ProtocalRankInfo.h"
#include "arena/rankings/RankModel.h"
#include "arena/rankings/RankScreens.h"
#include "battle/BattleHooks.h"
#include "session/SessionHooks.h"
#include "session/models/ModenManager.h"
#include "session/net/SMsgNo.h"
#include "shell/ShellHooks.h"

namespace game {

void RankingsWiring::install() {
  ModenManager::getInstance().provide<RankModel>([] { return std::make_unique<RankModel>(); });
  SMsgNo::install("ProtocalRankInfo", ProtocalRankInfo::getInstance());
  SMsgNo::install("ProtocalQualifyInfo", ProtocalQualifyInfo::getInstance());
  SessionHooks::instance().qualifyInOut = [](int32_t type) {
    ProtocalQualifyInfo::getInstance().Qualitying_InOut(type);
  };
  ShellHooks::instance().qualifyOutProtocol = [] { ProtocalQualifyInfo::getInstance().Qualitying_InOut(0); };
  BattleHooks::instance().reqQualifyBattleReport = [](int32_t id) {
    ProtocalQualifyInfo::getInstance().ReqBattleReport(id);
  };
  RankScreens::install();
}

}  // namespace game
