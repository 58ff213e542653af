#pragma once

namespace game {

// Puts quests, activities and lotteries into the session, the registry and the hooks of the subsystems below.
class QuestsWiring {
 public:
  static void install();
};

}  // namespace game
