#pragma once
#include "battle/BattleHooks.h"
#include "battle/play/kinds/KindParam.h"
#include "battle/play/kinds/LookArenaReportSceneCtrl.h"
#include "shell/screens/ScreenManager.h"

namespace game {

// Kind 7, a stored war report: the stored arena report's playback for the war report of the id given.
class LookWarReportSceneCtrl : public LookArenaReportSceneCtrl {
 public:
  LookWarReportSceneCtrl() { m_moduleName = ScreenManager::SCREEN_BATTLE_LOOKWAR; }
  void requestReport(const std::any& param) override {
    BattleHooks::fire(BattleHooks::instance().sendWarResport, intParam(param));
  }
};

}  // namespace game
