#pragma once
#include "shell/timer/TimerDriver.h"

namespace game {

// The one scheduler instance.
class TimerManager {
 public:
  TimerManager() = delete;
  static TimerDriver& getInstance();
};

// The wall clock: ms since 1970-01-01 UTC.
double getTimer2();

}  // namespace game
