/*
 * Names the screen module and completes with the pvp message; it overrides no request, as the
 * report arrives unasked.
 */
#include "battle/play/kinds/ResFightSceneCtrl.h"

#include "battle/ProtocalBattleReport.h"
#include "shell/screens/ScreenManager.h"

namespace game {

ResFightSceneCtrl::ResFightSceneCtrl() { m_moduleName = ScreenManager::SCREEN_BATTLE_RESFIGHT; }

void ResFightSceneCtrl::requestComplete() { _protocalBattle.pvpBattleComplete(); }

}  // namespace game
