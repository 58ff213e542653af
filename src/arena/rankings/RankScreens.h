#pragma once

namespace game {

// Puts the leaderboards' controller and screen in place of their stand-ins.
struct RankScreens {
  static void install();
};

}  // namespace game
