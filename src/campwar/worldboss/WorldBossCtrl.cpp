/*
 * Turns the battlefield's actions into requests and holds no state of its own beyond the module
 * name, which ties each controller to its screen. Fights go through BattleSceneCtrl with a report
 * type that tells boss from player, while relive and inspire go through ProtocalWorldBossInfo.
 */
#include "campwar/worldboss/WorldBossCtrl.h"

#include "battle/BattleSceneCtrl.h"
#include "battle/BattleSceneModel.h"
#include "campwar/worldboss/ProtocalWorldBossInfo.h"
#include "campwar/worldboss/WorldBossModel.h"
#include "platform/core/Singleton.h"
#include "shell/screens/ScreenManager.h"

namespace game {

WorldBossCtrl& WorldBossCtrl::getInstance() { return platform::Singleton<WorldBossCtrl>::getInstance(); }

WorldBossCtrl::WorldBossCtrl() { m_moduleName = ScreenManager::WORLDBOSS; }

void WorldBossCtrl::openView(std::any data) { AModuleCtrl::openView(std::move(data)); }

void WorldBossCtrl::fightBoss() {
  // The boss needs no target, so the first argument stays empty where killPeople() passes an actor
  // id.
  BattleSceneCtrl::getInstance().requestReport({}, BattleSceneModel::REPORT_TYPE_WORLDBOSS);
}

void WorldBossCtrl::killPeople(int32_t actorId) {
  BattleSceneCtrl::getInstance().requestReport(actorId, BattleSceneModel::REPORT_TYPE_WORLDBOSSPVP);
}

void WorldBossCtrl::requiredLive() { ProtocalWorldBossInfo::getInstance().requiredState(1); }

void WorldBossCtrl::inspire(int32_t isAll, int32_t type) {
  ProtocalWorldBossInfo::getInstance().inspireMessage(isAll, type);
}

// Only sets the flag; no event is raised, so a view has to read _rank itself.
void WorldBossCtrl::setRank() { WorldBossModel::getInstance()._rank = true; }

WorldBossEntranceCtrl& WorldBossEntranceCtrl::getInstance() {
  return platform::Singleton<WorldBossEntranceCtrl>::getInstance();
}

WorldBossEntranceCtrl::WorldBossEntranceCtrl() { m_moduleName = ScreenManager::WORLDBOSS_ENTRANCE; }

}  // namespace game
