#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Timers.h"

namespace game {

class DriverTimerItem;

// A repeating platform timer shared by the scheduler's items of one period. Timers are numbered in the order
// they were made and keep their number for the run; stopped timers wait in a pool and are never destroyed.
class GameTimer : public platform::Timer {
 public:
  // The timer put into the pool last (reset, its list emptied, its period set), else a new one.
  static GameTimer* createInstance(int64_t delay);
  // Puts a stopped timer into the pool unless it is there already.
  static void reclaimInstance(GameTimer* timer);
  static size_t poolSize();
  static uint32_t instanceCount();

  explicit GameTimer(int64_t delay, uint32_t index);

  // Stops ticking and returns the timer to the pool.
  void stopTimer();

  std::vector<std::shared_ptr<DriverTimerItem>> list;
  const uint32_t index;
};

}  // namespace game
