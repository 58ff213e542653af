/*
 * Schedules callbacks on two paths. addTimer wraps the function and addImpl finds or makes its
 * item; schedule then puts the item on the frame list or on a GameTimer's list. framePass and
 * timerPass walk a copy of their list, since callbacks may add, remove or restart items meanwhile.
 * callItem counts the loops and collects finished items in endList_, and endPass removes them once
 * the walk is over. The registry maps a callback's identity to its current item, which is how
 * remove and restart find it.
 */
#include "shell/timer/TimerDriver.h"

#include <algorithm>

#include "platform/core/App.h"
#include "shell/timer/GameTimer.h"

namespace game {

namespace {
const char* const kFrameKey = "timerDriver.frame";
const char* const kTickKey = "timerDriver.tick";

platform::Listener frameListener(TimerDriver* owner, std::function<void()> pass) {
  // Keyed by owner and name, so hookFrame can take the listener off later without having kept it.
  return platform::Listener::keyed(owner, kFrameKey, [pass = std::move(pass)](platform::Event&) { pass(); });
}
}  // namespace

TimerDriver::TimerDriver() {
  // The pool outlives the scheduler: singletons are destroyed newest first.
  (void)GameTimer::poolSize();
}

TimerDriver::~TimerDriver() {
  // The frame listener and the timer listeners all call into this object, so they must be gone
  // before it is.
  hookFrame(false);
  for (auto& [index, timer] : timerTable_) {
    timer->removeEventListeners(platform::Timer::TIMER);
    timer->stop();
  }
}

DriverTimerItem* TimerDriver::addTimer(int64_t delay, const TimerFn& f, int loops, bool isExact, int coverType) {
  if (!f) return nullptr;
  CallBack::Function fn = [f](const CallBack::Args&) -> std::any {
    f();
    return {};
  };
  // The identity comes from f itself, because the wrapping lambda has none that a later remove
  // could match.
  return addImpl(delay, f.id(), std::move(fn), loops, isExact, coverType, {});
}

DriverTimerItem* TimerDriver::addTimer(int64_t delay, const TimerArgsFn& f, int loops, bool isExact, int coverType,
                                       CallBack::Args args) {
  if (!f) return nullptr;
  CallBack::Function fn = [f](const CallBack::Args& a) -> std::any {
    f(a);
    return {};
  };
  return addImpl(delay, f.id(), std::move(fn), loops, isExact, coverType, std::move(args));
}

// Picks the item to fill: a new one, a further one beside the registered one, or the registered
// one itself. The returned pointer does not own the item, which is freed once it has left the
// lists and the registry.
DriverTimerItem* TimerDriver::addImpl(int64_t delay, const platform::CallbackId& id, CallBack::Function fn, int loops,
                                      bool isExact, int coverType, CallBack::Args args) {
  // A negative delay runs on every frame, like 0.
  delay = std::max<int64_t>(delay, 0);
  std::shared_ptr<DriverTimerItem> item = registered(id);
  bool needsSchedule = false;
  if (!item) {
    item = std::make_shared<DriverTimerItem>();
    item->offsetTime = offsetTime;
    item->coverType = coverType;
    setRegistered(id, item);
    needsSchedule = true;
  } else if (item->coverType == 1) {
    // A protected item refuses later adds until it is removed.
    return nullptr;
  } else if (coverType == 0) {
    // A further item for the same function; the registry keeps the first.
    item = std::make_shared<DriverTimerItem>();
    item->offsetTime = offsetTime;
    item->coverType = 0;
    needsSchedule = true;
  } else {
    // An unchanged delay keeps the item's place and its timer. Going from 100 to 200 ms takes it
    // off its list, which also clears its callback and registry entry; both are set again below.
    if (delay != item->totalTime()) {
      removal(item);
      needsSchedule = true;
    }
    setRegistered(id, item);
    item->updateStartTime();
    item->coverType = coverType;
  }

  item->fnId = id;
  item->callBack.target = id.owner();
  item->callBack.callFunction = std::move(fn);
  item->callBack.params = std::move(args);
  item->setTotalTime(delay);
  item->loops = loops;
  item->count = 0;
  item->isExact = isExact;
  if (needsSchedule) schedule(item, delay);
  return item.get();
}

void TimerDriver::schedule(const std::shared_ptr<DriverTimerItem>& item, int64_t delay) {
  item->onList = true;
  // A fresh number for each joining. An item removed and added again during a pass goes from, say,
  // 7 to 8, and the pass, which noted 7, skips it.
  item->placement = nextPlacement_++;
  // 50 ms still goes to the frame list; 51 ms needs a timer.
  if (delay <= minDelay) {
    item->timerId = 0;
    frameList_.push_back(item);
    hookFrame(true);
    return;
  }
  GameTimer* timer = nullptr;
  // Exact items skip the search and take a timer from createInstance.
  if (!item->isExact) {
    for (auto& [index, t] : timerTable_) {
      if (t->delay() == delay) {
        timer = t;
        break;
      }
    }
  }
  if (!timer) timer = GameTimer::createInstance(delay);
  item->timerId = timer->index;
  timerTable_[timer->index] = timer;
  timer->list.push_back(item);
  // The lambda may hold the plain pointer, as the pool never destroys a timer while it exists.
  timer->addEventListener(
      platform::Timer::TIMER,
      platform::Listener::keyed(this, kTickKey, [this, timer](platform::Event&) { timerPass(timer); }));
  timer->start();
}

// Takes the item off its list, clears its callback and frees what served it: the last frame item
// unhooks the frame event, the last item of a timer sends that timer back to the pool.
void TimerDriver::removal(const std::shared_ptr<DriverTimerItem>& item) {
  std::vector<std::shared_ptr<DriverTimerItem>>* list = &frameList_;
  GameTimer* timer = nullptr;
  if (item->timerId != 0) {
    auto t = timerTable_.find(item->timerId);
    if (t == timerTable_.end()) return;
    timer = t->second;
    list = &timer->list;
  }
  auto it = std::find(list->begin(), list->end(), item);
  if (it != list->end()) list->erase(it);
  item->onList = false;
  item->callBack.clear();
  unregister(item->fnId, item.get());
  if (!timer) {
    if (frameList_.empty()) hookFrame(false);
  } else if (timer->list.empty()) {
    // The listener goes first, or the timer's next user would still tick into this pass.
    timer->removeEventListener(platform::Timer::TIMER, platform::CallbackId::keyed(this, kTickKey));
    timer->stopTimer();
    timerTable_.erase(timer->index);
  }
}

void TimerDriver::remove(const platform::CallbackId& f) {
  if (auto item = registered(f)) removal(item);
  // Drops an entry that removal left behind when it returned early for lack of the timer.
  unregister(f, nullptr);
}

bool TimerDriver::restart(const platform::CallbackId& f) {
  auto item = registered(f);
  // An item may be registered and yet off its list; only a listed one can be restarted.
  if (!item || !item->onList) return false;
  item->count = 0;
  // A last pass that already ended it does not end it now.
  endList_.erase(std::remove(endList_.begin(), endList_.end(), item), endList_.end());
  item->startAnew();
  // Tells callItem, if this runs inside the item's own call, not to count that call.
  ++item->restarts;
  // Frame items are timed one by one, so startAnew is enough for them.
  if (item->timerId == 0) return true;
  auto t = timerTable_.find(item->timerId);
  // Resetting a timer with more items would shift the beat of the others too.
  if (t != timerTable_.end() && t->second->list.size() == 1) {
    // Its own timer: a new phase from now, without giving the timer back to the pool and taking it again.
    t->second->reset();
    t->second->start();
  }
  return true;
}

bool TimerDriver::hasTimer(const platform::CallbackId& f) const { return registered(f) != nullptr; }

const GameTimer* TimerDriver::timerOf(const platform::CallbackId& f) const {
  auto item = registered(f);
  if (!item || item->timerId == 0) return nullptr;
  auto t = timerTable_.find(item->timerId);
  return t == timerTable_.end() ? nullptr : t->second;
}

std::shared_ptr<DriverTimerItem> TimerDriver::registered(const platform::CallbackId& id) const {
  for (const auto& [key, item] : registry_)
    if (key == id) return item;
  return nullptr;
}

// Replaces the entry of a known id, so an id never occurs twice and a search may stop at its first
// match.
void TimerDriver::setRegistered(const platform::CallbackId& id, const std::shared_ptr<DriverTimerItem>& item) {
  for (auto& [key, value] : registry_) {
    if (key == id) {
      value = item;
      return;
    }
  }
  registry_.emplace_back(id, item);
}

void TimerDriver::unregister(const platform::CallbackId& id, const DriverTimerItem* onlyIf) {
  // With onlyIf set, an entry that now names another item of the same function stays.
  for (auto it = registry_.begin(); it != registry_.end(); ++it) {
    if (it->first == id) {
      if (!onlyIf || it->second.get() == onlyIf) registry_.erase(it);
      return;
    }
  }
}

void TimerDriver::callItem(const std::shared_ptr<DriverTimerItem>& item) {
  // A copy: the callback may remove (and so clear) its own item while it runs.
  CallBack call = item->callBack;
  const uint32_t restarts = item->restarts;
  call.call();
  // With loops 3, a restart inside the third call leaves the count at 0, and three more calls
  // follow. Without a restart the count reaches 3 and the item ends.
  if (item->loops > 0 && item->restarts == restarts) {
    ++item->count;
    // Only noted here: removing it now could give back the timer whose pass is still running.
    if (item->count == item->loops) endList_.push_back(item);
  }
}

void TimerDriver::framePass() {
  std::vector<std::pair<std::shared_ptr<DriverTimerItem>, uint64_t>> pass;
  pass.reserve(frameList_.size());
  // The shared pointers keep each item alive for the pass, even if a callback removes it. Items
  // added meanwhile wait for a later frame.
  for (auto& item : frameList_) pass.emplace_back(item, item->placement);
  for (auto& [item, placement] : pass) {
    // Skips items that an earlier callback removed, moved to a timer or placed anew.
    if (!item->onList || item->timerId != 0 || item->placement != placement) continue;
    if (item->isTimeout()) {
      // Done before the call, so that a restart inside the callback has the last word on the start
      // time.
      item->updateStartTime();
      callItem(item);
    }
  }
  endPass();
}

void TimerDriver::timerPass(GameTimer* timer) {
  std::vector<std::pair<std::shared_ptr<DriverTimerItem>, uint64_t>> pass;
  pass.reserve(timer->list.size());
  for (auto& item : timer->list) pass.emplace_back(item, item->placement);
  const uint32_t index = timer->index;
  for (auto& [item, placement] : pass) {
    // No time check as on the frame list: the tick itself says the item is due.
    if (!item->onList || item->timerId != index || item->placement != placement) continue;
    callItem(item);
  }
  endPass();
}

void TimerDriver::endPass() {
  std::vector<std::shared_ptr<DriverTimerItem>> ended;
  // Swapped out first, so endList_ is empty again before removal changes anything.
  ended.swap(endList_);
  // An item its own callback already removed may still be here; removal then finds nothing to
  // erase, and a newer item registered for the same function stays.
  for (auto it = ended.rbegin(); it != ended.rend(); ++it) removal(*it);
}

void TimerDriver::hookFrame(bool on) {
  if (on == frameHooked_) return;
  if (!platform::App::exists()) {
    // Without an App there is nothing to hook or unhook. The flag stays false, so the next frame
    // item tries again.
    frameHooked_ = false;
    return;
  }
  auto& runtime = platform::App::instance().runtime();
  if (on) {
    runtime.addEventListener(platform::App::ENTER_FRAME, frameListener(this, [this] { framePass(); }));
  } else {
    runtime.removeEventListener(platform::App::ENTER_FRAME, platform::CallbackId::keyed(this, kFrameKey));
  }
  frameHooked_ = on;
}

}  // namespace game
