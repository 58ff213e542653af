#pragma once

namespace game {

// Puts the leaderboards' and the qualifying ladder's models and message classes in their session slots.
struct RankingsWiring {
  static void install();
};

}  // namespace game
