/*
 * Passes the opponent index to the sendRaceBattle hook and completes with the pvp message.
 */
#include "battle/play/kinds/PVPSceneCtrl.h"

#include "battle/BattleHooks.h"
#include "battle/ProtocalBattleReport.h"
#include "battle/play/kinds/KindParam.h"
#include "shell/screens/ScreenManager.h"

namespace game {

// WarSceneCtrl derives from this class and overwrites the name in its own constructor.
PVPSceneCtrl::PVPSceneCtrl() { m_moduleName = ScreenManager::SCREEN_BATTLE_PVP; }

void PVPSceneCtrl::requestReport(const std::any& param) {
  BattleHooks::fire(BattleHooks::instance().sendRaceBattle, intParam(param));
}

void PVPSceneCtrl::requestComplete() { _protocalBattle.pvpBattleComplete(); }

}  // namespace game
