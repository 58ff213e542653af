/*
 * Passes the id to the reqQualifyBattleReport hook and completes with the pvp message. A double is
 * cut to a whole number first, so 7.9 asks for 7.
 */
#include "battle/play/kinds/QualifySceneCtrl.h"

#include "battle/BattleHooks.h"
#include "battle/ProtocalBattleReport.h"
#include "battle/play/kinds/KindParam.h"
#include "shell/screens/ScreenManager.h"

namespace game {

QualifySceneCtrl::QualifySceneCtrl() { m_moduleName = ScreenManager::SCREEN_BATTLE_QUALIFY; }

void QualifySceneCtrl::requestReport(const std::any& param) {
  BattleHooks::fire(BattleHooks::instance().reqQualifyBattleReport, intParam(param));
}

void QualifySceneCtrl::requestComplete() { _protocalBattle.pvpBattleComplete(); }

}  // namespace game
