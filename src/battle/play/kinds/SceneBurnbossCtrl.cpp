/*
 * Passes the attack type to the killBurnBoss hook and completes with the pvp message; a missing
 * type goes out as 0, like a real 0.
 */
#include "battle/play/kinds/SceneBurnbossCtrl.h"

#include "battle/BattleHooks.h"
#include "battle/ProtocalBattleReport.h"
#include "battle/play/kinds/KindParam.h"
#include "shell/screens/ScreenManager.h"

namespace game {

SceneBurnbossCtrl::SceneBurnbossCtrl() { m_moduleName = ScreenManager::SCREEN_BATTLE_BURNBOSS; }

void SceneBurnbossCtrl::requestReport(const std::any& param) {
  BattleHooks::fire(BattleHooks::instance().killBurnBoss, intParam(param));
}

void SceneBurnbossCtrl::requestComplete() { _protocalBattle.pvpBattleComplete(); }

}  // namespace game
