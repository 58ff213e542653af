/*
 * Sends the game-server login by the route the build offers. A channel adapter, when there is one,
 * takes the login over completely and the direct message is never built. The messages leave
 * through hooks that may be unset, in which case a warning is logged and nothing is sent.
 */
#include "login/rolelogin/RoleLoginCtrl.h"

#include <memory>

#include "login/LoginHooks.h"
#include "login/LoginSettings.h"
#include "login/loginsdk/LoginSDKCtrl.h"
#include "platform/codec/Hash.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "shell/config/GameConfig.h"

namespace game {

struct RoleLoginCtrlHolder {
  std::unique_ptr<RoleLoginCtrl> ctrl{new RoleLoginCtrl()};
};

RoleLoginCtrl& RoleLoginCtrl::getInstance() { return *platform::Singleton<RoleLoginCtrlHolder>::getInstance().ctrl; }

RoleLoginCtrl::RoleLoginCtrl() {
  auto& hooks = LoginHooks::instance();
  if (hooks.ensureMessageConnection) hooks.ensureMessageConnection();
}

// With pid 7 and name "bob" the digest is taken over "7_bob" followed by the suffix. The time and
// the world ids are not covered by it.
std::string RoleLoginCtrl::directLoginHash(int32_t pid, const std::string& name) {
  return platform::codec::md5Hex(std::to_string(pid) + "_" + name + LoginSettings::directLoginSuffix);
}

void RoleLoginCtrl::requestLogin(int32_t fromWorldId) {
  auto& hooks = LoginHooks::instance();
  if (hooks.sendTimeSync)
    hooks.sendTimeSync();
  else
    platform::log::warn("login: no session to send the time sync to");
  if (auto sdk = LoginSDKCtrl::currentSDK()) {
    sdk->loginServer(fromWorldId);
    return;
  }
  if (GameConfig::name.empty()) return;
  // Going through uint32_t lets a value above the int32_t range wrap instead of overflowing:
  // 3000000000 becomes -1294967296.
  auto time = static_cast<int32_t>(static_cast<uint32_t>(platform::App::instance().now()));
  GameServerLogin m;
  m.type = GameConfig::GAMECONFIGTYPE;
  m.user = GameConfig::name;
  m.time = time;
  m.hash = directLoginHash(GameConfig::PID, GameConfig::name);
  m.pid = GameConfig::PID;
  m.source = GameConfig::SOURCE;
  m.sid = GameConfig::SID;
  m.regdate = time;
  m.non_kid = 1;
  m.worldid = GameConfig::gameConfigWorld;
  m.fromWorldId = fromWorldId;
  m.serverId = 1;
  if (hooks.sendLoginServer)
    hooks.sendLoginServer(m);
  else
    platform::log::warn("login: no session to send the game-server login to");
}

}  // namespace game
