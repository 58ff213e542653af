#include "platform/tween/DelayedCall.h"

#include <cmath>
#include <utility>

namespace platform {

namespace {
// Frame times are sums of small steps; a time within this of the due time counts as due.
constexpr double kEpsilon = 1e-9;
}  // namespace

DelayedCall::DelayedCall(std::function<void()> fn, double delay, const void* owner) {
  reset(std::move(fn), delay, owner);
}

void DelayedCall::reset(std::function<void()> fn, double delay, const void* owner) {
  ++generation_;
  fn_ = std::move(fn);
  totalTime_ = delay > 0 && std::isfinite(delay) ? delay : 0;
  currentTime_ = 0;
  repeatCount_ = 1;
  owner_ = owner;
  cancelled_ = false;
  done_ = false;
}

void DelayedCall::advanceTime(double seconds) {
  if (cancelled_ || done_ || !(seconds > 0)) return;
  const uint64_t generation = generation_;
  currentTime_ += seconds;
  // A long frame may cover several periods of a repeating call; each one runs.
  while (currentTime_ + kEpsilon >= totalTime_) {
    bool last = repeatCount_ == 1;
    if (last) {
      currentTime_ = totalTime_;
      done_ = true;
    } else {
      if (repeatCount_ > 1) --repeatCount_;
      currentTime_ = totalTime_ > 0 ? std::max(0.0, currentTime_ - totalTime_) : 0;
    }
    // Called through a copy: the call may reset or cancel itself.
    if (fn_) {
      auto fn = fn_;
      fn();
    }
    if (last || cancelled_ || generation != generation_ || totalTime_ <= 0) return;
  }
}

}  // namespace platform
