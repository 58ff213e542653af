/*
 * Reads app time from the steady clock, counted from construction, and wall time from the system
 * clock.
 */
#include "platform/core/Clock.h"

#include <chrono>

namespace platform {

namespace {
int64_t steadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

RealClock::RealClock() : startNs_(steadyNs()) {}

// Whole milliseconds, rounded down: 1999999 ns gives 1. Changes to the system time do not affect
// it.
int64_t RealClock::appMs() const { return (steadyNs() - startNs_) / 1000000; }

int64_t RealClock::wallMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

ManualClock::ManualClock(int64_t wallStartMs) : wallStart_(wallStartMs) {}

}  // namespace platform
