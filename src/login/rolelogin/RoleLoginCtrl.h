#pragma once
#include <cstdint>
#include <string>

#include "shell/control/Controller.h"

namespace game {

// The game-server login that the session's login state starts: the time sync (message 86), then the channel
// adapter's login (message 81), or, on the review build without an adapter, the direct login with the saved
// account name.
class RoleLoginCtrl : public Controller {
 public:
  static RoleLoginCtrl& getInstance();

  void requestLogin(int32_t fromWorldId = 0);

  // The direct login's hash: lower-case hex MD5 of "<pid>_<name>" and the suffix shared with the game server.
  static std::string directLoginHash(int32_t pid, const std::string& name);

 private:
  friend struct RoleLoginCtrlHolder;
  RoleLoginCtrl();
};

}  // namespace game
