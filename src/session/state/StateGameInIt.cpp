/*
 * Chooses between a first entry and a return after a lost connection by GameConfig::isConnFaild,
 * which StateConnectServer sets, and acts through SessionHooks.
 */
#include "session/state/StateGameInIt.h"

#include "session/SessionHooks.h"
#include "session/protocal/ProtocalLoginState.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"

namespace game {

void StateGameInIt::onEnter(const Args&) {
  auto& hooks = SessionHooks::instance();
  if (!GameConfig::isConnFaild) {
    if (ProtocalLoginState::getInstance().fromWorldId() == 0) SessionHooks::fire(hooks.gotoMainScene);
    SessionHooks::fire(hooks.guideStart);
    SessionHooks::fire(hooks.removeSubT, std::string("loading_spritesheet"), true);
  } else {
    std::string screen = hooks.activeScreenID ? hooks.activeScreenID() : std::string();
    if (screen == "SCREEN_BATTLE_BARRIER") SessionHooks::fire(hooks.openBarrier);
    // The reconnect is used up here, so the next entry counts as clean unless the connection fails
    // again.
    GameConfig::isConnFaild = false;
  }
  // Runs on both paths, so the role data also goes out after a reconnect.
  if (GameConfig::Platform == GameConfig::PLATFORM_UC_FOR_ANDROID) {
    const Player& p = PlayerCtrl::getInstance().playerData;
    SessionHooks::fire(hooks.setExtRoleData, std::to_string(p.Player_ActorId), p.Player_Name.value_or(std::string()),
                       p.Player_Level, p.Player_Money);
  }
}

}  // namespace game
