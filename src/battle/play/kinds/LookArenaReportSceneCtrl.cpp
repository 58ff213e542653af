/*
 * Passes the report id to the sendRaceReport hook and closes the fight with the pvp completion
 * message; a param that is no number goes out as 0.
 */
#include "battle/play/kinds/LookArenaReportSceneCtrl.h"

#include "battle/BattleHooks.h"
#include "battle/ProtocalBattleReport.h"
#include "battle/play/kinds/KindParam.h"
#include "shell/screens/ScreenManager.h"

namespace game {

LookArenaReportSceneCtrl::LookArenaReportSceneCtrl() { m_moduleName = ScreenManager::SCREEN_BATTLE_LOOKARENA; }

void LookArenaReportSceneCtrl::requestReport(const std::any& param) {
  BattleHooks::fire(BattleHooks::instance().sendRaceReport, intParam(param));
}

void LookArenaReportSceneCtrl::requestComplete() { _protocalBattle.pvpBattleComplete(); }

}  // namespace game
