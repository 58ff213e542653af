#pragma once

namespace game {

// Puts shops and recharge into the session, the registry and the hooks of the subsystems below. Each part of
// the shops installs in its own step, so a later screen adds its step here.
class ShopWiring {
 public:
  static void install();

  static void installModels();
  static void installMessages();
  static void installRecharge();
  static void installFirstPay();
  static void installTownQueries();
};

}  // namespace game
