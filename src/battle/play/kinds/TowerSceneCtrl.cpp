/*
 * Asks for the tower's next floor through the hooks, one request at a time, and completes with the
 * tower's own message instead of the pvp one.
 */
#include "battle/play/kinds/TowerSceneCtrl.h"

#include "battle/BattleHooks.h"
#include "battle/BattleSceneModel.h"
#include "battle/ProtocalBattleReport.h"
#include "shell/screens/ScreenManager.h"

namespace game {

TowerSceneCtrl::TowerSceneCtrl() { m_moduleName = ScreenManager::SCREEN_BATTLE_TOWER; }

void TowerSceneCtrl::requestReport(const std::any&) {
  if (_sceneModel.getRequestReportState()) return;
  auto& hooks = BattleHooks::instance();
  // The param is ignored: the floor comes from the towerNextLevel hook, or is 1 when none is set.
  const int32_t level = hooks.towerNextLevel ? hooks.towerNextLevel() : 1;
  BattleHooks::fire(hooks.battleTower, level);
  _sceneModel.addRequestReportState();
}

void TowerSceneCtrl::startPrepare() {
  BattleSceneCtrlBase::startPrepare();
  playPVEWord();
}

void TowerSceneCtrl::requestComplete() { _protocalBattle.towerBattleComplete(); }

}  // namespace game
