#pragma once

namespace game {

// The shop frame's controllers and screens, registered by the shop's wiring.
class MarketWiring {
 public:
  static void install();
};

}  // namespace game
