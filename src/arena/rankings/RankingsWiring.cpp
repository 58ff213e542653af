/*
 * Hands the model manager a maker for RankModel, enters the two protocol singletons in the message
 * table under their class names, then calls the installers of the qualifying ladder and of the
 * rank screens.
 */
#include "arena/rankings/RankingsWiring.h"

#include <memory>

#include "arena/qualify/ProtocalQualifyInfo.h"
#include "arena/qualify/QualifyWiring.h"
#include "arena/rankings/ProtocalRankInfo.h"
#include "arena/rankings/RankModel.h"
#include "arena/rankings/RankScreens.h"
#include "session/models/ModenManager.h"
#include "session/net/SMsgNo.h"

namespace game {

void RankingsWiring::install() {
  ModenManager::getInstance().provide<RankModel>([] { return std::make_unique<RankModel>(); });
  SMsgNo::install("ProtocalRankInfo", ProtocalRankInfo::getInstance());
  SMsgNo::install("ProtocalQualifyInfo", ProtocalQualifyInfo::getInstance());
  QualifyWiring::install();
  RankScreens::install();
}

}  // namespace game
