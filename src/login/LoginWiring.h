#pragma once

namespace game {

// Puts the login side's calls into the hooks of its neighbours: for the shell the channel choice at start-up,
// the pause page, the saved account name and the native log; for the session the game-server login, role
// creation and the role-data reports.
class LoginWiring {
 public:
  LoginWiring() = delete;
  static void installShellHooks();
  static void installSessionHooks();
};

}  // namespace game
