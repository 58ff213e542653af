/*
 * Connects the world boss to the hooks and registries of the session, the battle code and the
 * shell. For the world boss it stores one protocol object and a set of lambdas; its controllers,
 * model and screens are asked for when a lambda runs, not here. The full war, camp battle and burn
 * boss parts are then installed from the same call.
 */
#include "campwar/CampWarWiring.h"

#include <any>
#include <memory>

#include "battle/BattleHooks.h"
#include "campwar/burnboss/BurnBossWiring.h"
#include "campwar/fullwar/FullWarWiring.h"
#include "campwar/campwar/CampBattleWiring.h"
#include "campwar/worldboss/ProtocalWorldBossInfo.h"
#include "campwar/worldboss/WorldBossCtrl.h"
#include "campwar/worldboss/WorldBossEntranceScreen.h"
#include "campwar/worldboss/WorldBossModel.h"
#include "campwar/worldboss/WorldBossView.h"
#include "session/SessionHooks.h"
#include "session/net/SMsgNo.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"

namespace game {

void CampWarWiring::install() {
  SMsgNo::install("ProtocalWorldBossInfo", ProtocalWorldBossInfo::getInstance());
  SessionHooks::instance().worldBossSetState = [](int32_t state) { WorldBossModel::getInstance().setState(state); };
  auto& battle = BattleHooks::instance();
  battle.fightWorldBoss = [] { ProtocalWorldBossInfo::getInstance().fightWorldBoss(); };
  battle.killOnePlayer = [](int32_t actorId) { ProtocalWorldBossInfo::getInstance().killOnePlayer(actorId); };

  // The name is the key for CtrlRegistry::open, as in the invitation that BurnBossModel shows for
  // its own controller.
  CtrlRegistry::add(WorldBossCtrl::NAME, [](const std::any& data) { WorldBossCtrl::getInstance().openView(data); });
  CtrlRegistry::add(WorldBossEntranceCtrl::NAME,
                    [](const std::any& data) { WorldBossEntranceCtrl::getInstance().openView(data); });
  ScreenManager::registerScreen(ScreenManager::WORLDBOSS, [] { return std::make_shared<WorldBossView>(); });
  ScreenManager::registerScreen(ScreenManager::WORLDBOSS_ENTRANCE,
                                [] { return std::make_shared<WorldBossEntranceScreen>(); });
  FullWarWiring::install();
  installCampBattle();
  BurnBossWiring::install();
}

}  // namespace game
