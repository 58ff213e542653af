#pragma once
#include <cstdint>

namespace game {

// The player's own camp war statistics. Made on first use from the player record's role id, so the first use
// must come after the record exists; never reset during the run.
class WarSelfInfo {
 public:
  static WarSelfInfo& Instance();
  WarSelfInfo();

  int32_t actorId = 0;
  int32_t cw = 0;     // current win streak
  int32_t maxcw = 0;  // best streak
  int32_t wins = 0;
  int32_t loses = 0;
  int32_t inspires = 0;  // 0 to 5
  int32_t gold = 0;
  int32_t honour = 0;
};

}  // namespace game
