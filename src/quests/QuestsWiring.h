#pragma once

namespace game {

// Puts quests, activities and lotteries into the session, the registry and the hooks of the subsystems below.
class QuestsWiring {
 public:
  static void install();

 private:
  // Quests, achievements and seven-day tasks.
  static void installQuests();
  // The activity list and the server-opening ranking event.
  static void installActivities();
};

}  // namespace game
