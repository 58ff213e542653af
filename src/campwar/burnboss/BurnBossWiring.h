#pragma once

namespace game {

// Puts the cross-server boss into the session, the battle router and the shell.
class BurnBossWiring {
 public:
  static void install();
};

}  // namespace game
