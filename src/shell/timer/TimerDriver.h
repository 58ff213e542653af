#pragma once
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Callback.h"
#include "shell/timer/CallBack.h"
#include "shell/timer/TimerItem.h"

namespace game {

class GameTimer;

// One scheduled callback.
class DriverTimerItem : public TimerItem {
 public:
  CallBack callBack;
  int loops = 0;  // 0 or less: unlimited
  int count = 0;
  bool isExact = false;
  int coverType = 0;
  uint32_t timerId = 0;  // 0: served by the frame list

 private:
  friend class TimerDriver;
  platform::CallbackId fnId;
  bool onList = false;
  uint64_t placement = 0;  // changes each time the item joins a list
  uint32_t restarts = 0;   // a call that restarted its own item does not count as one of its loops
};

// The shared scheduler (one instance, TimerManager). Items of 50 ms or less run from the runtime's own frame
// event; longer ones from pooled repeating timers: exact items get a timer of their own, the others share one
// timer per period. There is one registered item per callback identity.
class TimerDriver {
 public:
  using TimerFn = platform::Callback<void()>;
  using TimerArgsFn = platform::Callback<void(const CallBack::Args&)>;

  static constexpr int64_t minDelay = 50;
  static constexpr int64_t offsetTime = -10;

  TimerDriver();
  ~TimerDriver();
  TimerDriver(const TimerDriver&) = delete;
  TimerDriver& operator=(const TimerDriver&) = delete;

  // Every delay ms, loops times (0: until removed); delays of 1000 ms or more get a timer of their own.
  void add(int64_t delay, const TimerFn& f, int loops = 0) { addTimer(delay, f, loops, delay >= 1000, 2); }
  void add(int64_t delay, const TimerArgsFn& f, int loops, CallBack::Args args) {
    addTimer(delay, f, loops, delay >= 1000, 2, std::move(args));
  }

  // Creates or updates the item of f. coverType: 0 makes a further, unregistered item when f already has one;
  // 1 protects the item against every later add of f; 2 updates the item in place. nullptr when f is empty
  // or the add is refused.
  DriverTimerItem* addTimer(int64_t delay, const TimerFn& f, int loops = 0, bool isExact = false, int coverType = 0);
  DriverTimerItem* addTimer(int64_t delay, const TimerArgsFn& f, int loops, bool isExact, int coverType,
                            CallBack::Args args);

  // Starts f's item over where it is: its count from 0 and, on the frame list or a timer of its own, its next call
  // a full period from now, as a remove and an add would, without giving up its timer. On a timer shared with
  // other items it keeps that timer's beat. False, and nothing done, when f has no item.
  bool restart(const platform::CallbackId& f);
  bool restart(const TimerFn& f) { return restart(f.id()); }

  void remove(const platform::CallbackId& f);
  void remove(const TimerFn& f) { remove(f.id()); }
  void remove(const TimerArgsFn& f) { remove(f.id()); }
  bool hasTimer(const platform::CallbackId& f) const;
  bool hasTimer(const TimerFn& f) const { return hasTimer(f.id()); }
  bool hasTimer(const TimerArgsFn& f) const { return hasTimer(f.id()); }

  // Introspection for the owner's tests.
  size_t frameItemCount() const { return frameList_.size(); }
  size_t timersInUse() const { return timerTable_.size(); }
  bool frameHookActive() const { return frameHooked_; }
  const GameTimer* timerOf(const platform::CallbackId& f) const;

 private:
  DriverTimerItem* addImpl(int64_t delay, const platform::CallbackId& id, CallBack::Function fn, int loops,
                           bool isExact, int coverType, CallBack::Args args);
  std::shared_ptr<DriverTimerItem> registered(const platform::CallbackId& id) const;
  void setRegistered(const platform::CallbackId& id, const std::shared_ptr<DriverTimerItem>& item);
  void unregister(const platform::CallbackId& id, const DriverTimerItem* onlyIf);
  void schedule(const std::shared_ptr<DriverTimerItem>& item, int64_t delay);
  void removal(const std::shared_ptr<DriverTimerItem>& item);
  void callItem(const std::shared_ptr<DriverTimerItem>& item);
  void framePass();
  void timerPass(GameTimer* timer);
  void endPass();
  void hookFrame(bool on);

  std::vector<std::pair<platform::CallbackId, std::shared_ptr<DriverTimerItem>>> registry_;
  std::map<uint32_t, GameTimer*> timerTable_;
  std::vector<std::shared_ptr<DriverTimerItem>> frameList_;
  std::vector<std::shared_ptr<DriverTimerItem>> endList_;
  bool frameHooked_ = false;
  uint64_t nextPlacement_ = 1;
};

}  // namespace game
