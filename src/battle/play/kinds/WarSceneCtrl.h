#pragma once
#include "battle/BattleHooks.h"
#include "battle/play/kinds/KindParam.h"
#include "battle/play/kinds/PVPSceneCtrl.h"
#include "shell/screens/ScreenManager.h"

namespace game {

// Kind 8, the full war: the arena ladder's fight against the enemy of the index given.
class WarSceneCtrl : public PVPSceneCtrl {
 public:
  WarSceneCtrl() { m_moduleName = ScreenManager::SCREEN_BATTLE_WAR; }
  void requestReport(const std::any& param) override {
    BattleHooks::fire(BattleHooks::instance().sendWarFire, intParam(param));
  }
};

}  // namespace game
