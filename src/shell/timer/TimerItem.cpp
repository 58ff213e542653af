/*
 * An item times out once the app clock reaches startTime_ plus totalTime_. With a start of 1000
 * and a total of 500, that is from 1500 on; remainTime turns negative after that.
 */
#include "shell/timer/TimerItem.h"

#include "platform/core/App.h"

namespace game {

namespace {
double appClock() { return static_cast<double>(platform::App::instance().now()); }
}  // namespace

TimerItem::TimerItem() { updateStartTime(); }

bool TimerItem::isTimeout() const { return appClock() - startTime_ >= static_cast<double>(totalTime_); }

void TimerItem::updateStartTime() { startTime_ = appClock() + static_cast<double>(offsetTime); }

void TimerItem::startAnew() { startTime_ = appClock(); }

int64_t TimerItem::remainTime() const {
  return static_cast<int64_t>(static_cast<double>(totalTime_) + startTime_ - appClock());
}

}  // namespace game
