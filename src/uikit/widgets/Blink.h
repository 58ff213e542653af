#pragma once
#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"

namespace game {

// A fade out (to `lowest`) and back that repeats on the main juggler until stopped; a stopped target shows whole
// again.
class Blink {
 public:
  Blink() = default;
  Blink(const Blink&) = delete;
  Blink& operator=(const Blink&) = delete;
  ~Blink() { stop(); }

  // Does nothing while running.
  void start(const std::shared_ptr<platform::DisplayObject>& target, double seconds, double lowest = 0);
  void stop();
  bool running() const { return static_cast<bool>(tween_); }

 private:
  std::shared_ptr<platform::Tween> tween_;
  std::weak_ptr<platform::DisplayObject> target_;
};

}  // namespace game
