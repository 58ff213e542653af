#pragma once
#include <chrono>

#include "platform/display/DisplayRuntime.h"

namespace benchsupport {

// The render-only frame of the tree on the stage now, in microseconds: its batches walked, built and sent to the
// backend again, without the frame's touches, timers and tweens and without the comparison with the last frame.
// The mean of a few renders.
inline double renderOnlyMicros(platform::DisplayRuntime& runtime, int repeats = 4) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < repeats; ++i) {
    runtime.invalidate();
    runtime.render();
  }
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / repeats;
}

}  // namespace benchsupport
