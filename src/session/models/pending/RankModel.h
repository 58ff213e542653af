#pragma once
#include <cstdint>

#include "session/models/IModenDispose.h"

namespace game {

// The leaderboard model. A stand-in holding only what the session writes: arena and rankings fill in the rest.
class RankModel : public IModenDispose {
 public:
  // Whole days since the server opened (message 90).
  int32_t openTime = 0;
  void dispose() override {}
};

}  // namespace game
