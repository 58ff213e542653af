#pragma once
#include <cstdint>

#include "platform/core/Singleton.h"

namespace game {

// The one stamina-buff model: written by message 601, read by the regeneration timer and the stamina tip.
class PlayerBuffModel {
 public:
  static PlayerBuffModel& getInstance() { return platform::Singleton<PlayerBuffModel>::getInstance(); }

  // 0: no prosperity buff.
  int32_t state = 0;
  // Regeneration speed in percent of the base rate.
  int32_t gain = 100;
};

}  // namespace game
