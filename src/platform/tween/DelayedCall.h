#pragma once
#include <cstdint>
#include <functional>

#include "platform/tween/Animatable.h"

namespace platform {

// Calls a function after a delay of juggler time, repeatCount times (0 = forever), the delay apart.
class DelayedCall : public Animatable {
 public:
  DelayedCall(std::function<void()> fn, double delay, const void* owner = nullptr);

  void advanceTime(double seconds) override;
  bool isComplete() const override { return cancelled_ || done_; }

  // Restarts with a new call and delay, so a pooled call can be reused.
  void reset(std::function<void()> fn, double delay, const void* owner = nullptr);
  // Stops it for good; the juggler drops it on its next advance.
  void cancel() { cancelled_ = true; }
  bool cancelled() const { return cancelled_; }

  const void* owner() const { return owner_; }
  double totalTime() const { return totalTime_; }
  double currentTime() const { return currentTime_; }
  int repeatCount() const { return repeatCount_; }
  void setRepeatCount(int n) { repeatCount_ = n < 0 ? 0 : n; }

 private:
  std::function<void()> fn_;
  double totalTime_ = 0;
  double currentTime_ = 0;
  int repeatCount_ = 1;
  const void* owner_ = nullptr;
  bool cancelled_ = false;
  bool done_ = false;
  uint64_t generation_ = 0;
};

}  // namespace platform
