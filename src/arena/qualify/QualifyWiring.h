#pragma once

namespace game {

// Puts the qualifying screen and its controller in the registry and the calls that reach them in their hooks.
struct QualifyWiring {
  static void install();
};

}  // namespace game
