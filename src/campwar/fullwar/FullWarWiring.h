#pragma once

namespace game {

// Puts the full war in: its handler class and model, the fight calls of battle kinds 7 and 8, its controller and
// its three screens.
struct FullWarWiring {
  static void install();
};

}  // namespace game
