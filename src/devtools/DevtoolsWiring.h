#pragma once

namespace game {

// Puts the developer tools into the session, the registry and the hooks of the subsystems below.
class DevtoolsWiring {
 public:
  static void install();
};

}  // namespace game
