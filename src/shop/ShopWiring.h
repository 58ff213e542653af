#pragma once

namespace game {

// Puts shops and recharge into the session, the registry and the hooks of the subsystems below.
class ShopWiring {
 public:
  static void install();
};

}  // namespace game
