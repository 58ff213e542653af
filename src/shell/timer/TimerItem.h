#pragma once
#include <cstdint>

namespace game {

// A timed item measured on the app clock (ms since start).
class ITimerItem {
 public:
  virtual ~ITimerItem() = default;
  virtual double startTime() const = 0;
  virtual void setStartTime(double ms) = 0;
  virtual int64_t totalTime() const = 0;
  virtual void setTotalTime(int64_t ms) = 0;
  virtual bool isTimeout() const = 0;
};

class TimerItem : public ITimerItem {
 public:
  TimerItem();

  double startTime() const override { return startTime_; }
  void setStartTime(double ms) override { startTime_ = ms; }
  int64_t totalTime() const override { return totalTime_; }
  // A negative value is ignored.
  void setTotalTime(int64_t ms) override {
    if (ms >= 0) totalTime_ = ms;
  }
  bool isTimeout() const override;

  // Added to the clock whenever the start time is refreshed.
  int64_t offsetTime = 0;
  void updateStartTime();
  // The start time a new item has: now, without the offset.
  void startAnew();
  int64_t remainTime() const;

 private:
  double startTime_ = 0;
  int64_t totalTime_ = 0;
};

}  // namespace game
