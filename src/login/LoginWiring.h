#pragma once

namespace game {

// Puts the login side's calls into the hooks of its neighbours: for the shell the channel choice at start-up,
// the saved login, the pause page and the native log; for the session the game-server login, role creation
// and the role-data reports; and the login side's screens into the shell's screen table.
class LoginWiring {
 public:
  LoginWiring() = delete;
  // The store-channel adapters, by class name, for LoginSDKCtrl's choice (installShellHooks makes it).
  static void registerAdapters();
  static void installShellHooks();
  static void installSessionHooks();
  // "LOGIN_SCREEN", "LOADING_SCREEN" and "CREATEROLE_SCREEN" in place of their placeholders, and the session's
  // screen moves (back to the login screen, on to the main screen) through the screen manager. Registrations made
  // before the navigator exists are taken when it is built, so this may run any time before the first screen is shown.
  static void installScreens();
};

}  // namespace game
