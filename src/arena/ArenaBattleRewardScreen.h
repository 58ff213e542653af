#pragma once
#include "arena/ArenaOverlay.h"

namespace game {

// The player's ladder fight records, newest first, as the model holds them; asks for nothing.
class ArenaBattleRewardScreen : public ArenaOverlay {
 public:
  static constexpr double GAP = 5;
  ArenaBattleRewardScreen();
};

}  // namespace game
