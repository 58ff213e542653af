#pragma once
#include <cstdint>

namespace game {

// The player's own ladder state (545), one for the run.
struct AreanSelfInfo {
  static AreanSelfInfo& Instance();

  int32_t order = 0;  // ladder rank, 1 is best
  int32_t bestOrder = 0;
  int32_t cw = 0;  // winning streak
  int32_t max_cw = 0;
  int32_t times = 0;        // challenges used today
  int32_t buyUseTimes = 0;  // bought challenges used today
  int32_t buyTimes = 0;     // challenges bought today
  int32_t cdTime = 0;       // seconds of ladder cooldown left
};

}  // namespace game
