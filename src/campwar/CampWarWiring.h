#pragma once

namespace game {

// Puts camp war and world bosses into the session, the battle router and the shell.
class CampWarWiring {
 public:
  static void install();
};

}  // namespace game
