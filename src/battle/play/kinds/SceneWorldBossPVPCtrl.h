#pragma once
#include "battle/BattleHooks.h"
#include "battle/play/kinds/KindParam.h"
#include "battle/play/kinds/SceneWorldBossCtrl.h"
#include "shell/screens/ScreenManager.h"

namespace game {

// Kind 9, a player at the world boss: the world boss's opening against the player of the id given.
class SceneWorldBossPVPCtrl : public SceneWorldBossCtrl {
 public:
  SceneWorldBossPVPCtrl() { m_moduleName = ScreenManager::SCREEN_BATTLE_WORLDBOSSPVP; }
  void requestReport(const std::any& param) override {
    BattleHooks::fire(BattleHooks::instance().killOnePlayer, intParam(param));
  }
};

}  // namespace game
