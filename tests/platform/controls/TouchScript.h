#pragma once
// Scripted touches on a display runtime: each step queues one input and runs one frame of the app loop.
//   touch.tap(100, 50);  touch.drag({100, 400}, {100, 100}, 10);  touch.down(5, 5); touch.hold(600); touch.up(5, 5);
#include <cstdint>
#include <functional>

#include "platform/display/DisplayRuntime.h"

namespace controls_test {

class TouchScript {
 public:
  TouchScript(platform::DisplayRuntime& rt, std::function<void(int64_t)> advance)
      : rt_(rt), advance_(std::move(advance)) {}

  void down(double x, double y, int id = 1) { step(id, platform::TouchPhase::Began, x, y); }
  void move(double x, double y, int id = 1) { step(id, platform::TouchPhase::Moved, x, y); }
  void up(double x, double y, int id = 1) { step(id, platform::TouchPhase::Ended, x, y); }
  void hover(double x, double y, int id = 0) { step(id, platform::TouchPhase::Hover, x, y); }
  void tap(double x, double y, int id = 1) {
    down(x, y, id);
    up(x, y, id);
  }
  // Moves from `from` to `to` in `steps` frames; unless told not to, the finger lifts on the last one, still
  // moving (a finger that rests a frame before it lifts lets go at rest).
  void drag(platform::Point from, platform::Point to, int steps = 10, bool release = true, int id = 1) {
    down(from.x, from.y, id);
    for (int i = 1; i <= steps; ++i) {
      const double x = from.x + (to.x - from.x) * i / steps, y = from.y + (to.y - from.y) * i / steps;
      if (release && i == steps)
        up(x, y, id);
      else
        move(x, y, id);
    }
    if (release && steps <= 0) up(to.x, to.y, id);
  }
  // Lets time pass without input.
  void hold(int64_t ms) { advance_(ms); }

 private:
  void step(int id, platform::TouchPhase phase, double x, double y) {
    rt_.touchProcessor().enqueue(id, phase, x, y);
    advance_(frameMs_);
  }
  platform::DisplayRuntime& rt_;
  std::function<void(int64_t)> advance_;
  int64_t frameMs_ = 16;
};

}  // namespace controls_test
