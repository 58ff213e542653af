#include "battle/BattleWiring.h"

#include "battle/BattleSceneCtrl.h"
#include "battle/BattleSceneModel.h"
#include "battle/ProtocalBattleReport.h"
#include "battle/effects/SkillEffectsWiring.h"
#include "cards/CardsHooks.h"
#include "session/models/ModenManager.h"
#include "session/net/SMsgNo.h"
#include "shell/ShellHooks.h"
#include "town/TownHooks.h"

namespace game {

namespace {
BattleSceneModel& model() { return ModenManager::getInstance().initBattleSceneModel(); }
}  // namespace

void BattleWiring::install() {
  ModenManager::getInstance().provide<BattleSceneModel>([] { return std::make_unique<BattleSceneModel>(); });
  SMsgNo::install("ProtocalBattleReport", ProtocalBattleReport::getInstance());
  ShellHooks::instance().fuBenTabIndex = [] { return model().FuBenTabIndex; };
  CardsHooks::instance().requestReport = [](CsvRowPtr stage, int kind) {
    BattleSceneCtrl::getInstance().requestReport(std::move(stage), kind);
  };
  TownHooks::instance().isFailed = &BattleWiring::isFailed;
  SkillEffectsWiring::install();
}

bool BattleWiring::isFailed() { return model().isFailed(); }

}  // namespace game
