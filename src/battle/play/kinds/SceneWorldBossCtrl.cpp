/*
 * Fires the fightWorldBoss hook, which takes no argument, so the param is ignored.
 */
#include "battle/play/kinds/SceneWorldBossCtrl.h"

#include "battle/BattleHooks.h"
#include "battle/ProtocalBattleReport.h"
#include "battle/play/IBattleSceneView.h"
#include "shell/screens/ScreenManager.h"

namespace game {

// SceneWorldBossPVPCtrl runs this constructor first and then sets its own name, keeping the
// opening and completion from here.
SceneWorldBossCtrl::SceneWorldBossCtrl() { m_moduleName = ScreenManager::SCREEN_BATTLE_WORLDBOSS; }

void SceneWorldBossCtrl::requestReport(const std::any&) { BattleHooks::fire(BattleHooks::instance().fightWorldBoss); }

void SceneWorldBossCtrl::handlerReportCallback() { openWithoutEntrance(); }

void SceneWorldBossCtrl::requestComplete() { _protocalBattle.pvpBattleComplete(); }

}  // namespace game
