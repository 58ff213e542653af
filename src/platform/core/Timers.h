#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/core/EventDispatcher.h"

namespace platform {

class Clock;

// One-shot timeouts and repeating intervals on the app clock, run by the loop in due order
// (ties in the order they were set). Ids start at 1 and are never reused within a run.
class TimerQueue {
 public:
  explicit TimerQueue(const Clock* clock) : clock_(clock) {}
  void setClock(const Clock* clock) { clock_ = clock; }

  uint32_t setTimeout(std::function<void()> fn, int64_t delayMs);
  uint32_t setInterval(std::function<void()> fn, int64_t delayMs);
  // Cancels a timeout or an interval; unknown or spent ids are ignored.
  void clear(uint32_t id);
  bool isPending(uint32_t id) const;
  size_t pendingCount() const { return entries_.size(); }
  // Ms until the next entry is due (0 if one is due now), or -1 when nothing is pending.
  int64_t msUntilNext() const;

  // Runs everything due at the clock's current time. An interval fires at most once per call and
  // keeps its phase; ticks missed by a long stall are dropped, not replayed in a burst.
  void runDue();

 private:
  struct Entry {
    uint32_t id;
    int64_t due;
    int64_t interval;  // 0 for a timeout
    std::function<void()> fn;
  };
  const Clock* clock_;
  uint32_t nextId_ = 1;
  uint64_t nextSeq_ = 0;
  std::map<std::pair<int64_t, uint64_t>, Entry> queue_;  // (due, seq) -> entry
  std::map<uint32_t, std::pair<int64_t, uint64_t>> entries_;
  uint32_t schedule(std::function<void()> fn, int64_t delayMs, bool repeat);
};

// A repeating timer object: "timer" on every tick, "timerComplete" after repeatCount ticks (0 = forever).
class Timer : public EventDispatcher {
 public:
  static constexpr const char* TIMER = "timer";
  static constexpr const char* TIMER_COMPLETE = "timerComplete";

  explicit Timer(int64_t delayMs, int repeatCount = 0);
  ~Timer() override;

  void start();
  void stop();
  // Stops and sets the tick count back to 0.
  void reset();
  bool running() const { return id_ != 0; }
  int currentCount() const { return count_; }
  int64_t delay() const { return delay_; }
  // Takes effect at the next tick (restarts the period when running).
  void setDelay(int64_t ms);
  int repeatCount() const { return repeat_; }
  void setRepeatCount(int n) { repeat_ = n; }

 private:
  void tick();
  int64_t delay_;
  int repeat_;
  int count_ = 0;
  uint32_t id_ = 0;
  std::shared_ptr<bool> alive_;
};

}  // namespace platform
