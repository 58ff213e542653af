#pragma once

namespace game {

// Puts the town in: its screen, its controller in the registry, and the seams of the shell and the session
// that the town (or the UI kit and the player record beneath it) answers.
struct TownWiring {
  static void install();
};

}  // namespace game
