#pragma once

namespace game {

// Registers the military rank screen and its controller, and answers the top bar's salary query.
struct HonorWiring {
  static void install();
};

}  // namespace game
