/*
 * Keeps callbacks in a map sorted by due time and then by sequence number, with a second map from
 * id to that key so an entry can be cancelled without a search. The loop's call takes due entries
 * out one at a time and runs them. The repeating timer object sits on top: it holds one interval
 * in the app's queue and turns its firings into events.
 */
#include "platform/core/Timers.h"

#include <algorithm>

#include "platform/core/App.h"
#include "platform/core/Clock.h"

namespace platform {

uint32_t TimerQueue::schedule(std::function<void()> fn, int64_t delayMs, bool repeat) {
  delayMs = std::max<int64_t>(delayMs, 0);
  uint32_t id = nextId_++;
  if (nextId_ == 0) nextId_ = 1;
  auto key = std::make_pair(clock_->appMs() + delayMs, nextSeq_++);
  // Interval 0 marks a timeout, so a repeating entry gets at least 1; this also keeps the
  // remainder in runDue from dividing by zero.
  queue_.emplace(key, Entry{id, key.first, repeat ? std::max<int64_t>(delayMs, 1) : 0, std::move(fn)});
  entries_[id] = key;
  return id;
}

uint32_t TimerQueue::setTimeout(std::function<void()> fn, int64_t delayMs) {
  return schedule(std::move(fn), delayMs, false);
}

uint32_t TimerQueue::setInterval(std::function<void()> fn, int64_t delayMs) {
  return schedule(std::move(fn), delayMs, true);
}

void TimerQueue::clear(uint32_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  queue_.erase(it->second);
  entries_.erase(it);
}

bool TimerQueue::isPending(uint32_t id) const { return entries_.count(id) != 0; }

int64_t TimerQueue::msUntilNext() const {
  if (queue_.empty()) return -1;
  return std::max<int64_t>(0, queue_.begin()->first.first - clock_->appMs());
}

void TimerQueue::runDue() {
  const int64_t now = clock_->appMs();
  // Entries set while running get later sequence numbers; only those present at the start may run now,
  // so a zero-delay timeout set from a callback waits for the next turn.
  const uint64_t seqLimit = nextSeq_;
  while (!queue_.empty()) {
    auto it = queue_.begin();
    if (it->first.first > now) break;
    if (it->first.second >= seqLimit) {
      // Find the next runnable entry due now that existed at the start.
      auto found = std::find_if(queue_.begin(), queue_.end(), [&](const auto& kv) {
        return kv.first.first <= now && kv.first.second < seqLimit;
      });
      if (found == queue_.end() || found->first.first > now) break;
      it = found;
    }
    // The entry leaves both maps before its callback runs, so the callback may set or clear timers
    // freely.
    Entry e = std::move(it->second);
    queue_.erase(it);
    entries_.erase(e.id);
    if (e.interval > 0) {
      int64_t next = e.due + e.interval;
      // Due 100, interval 30, now 170: 130 has passed, so next is 170 + 30 - (70 % 30) = 190,
      // still on the 100 + 30n grid.
      if (next <= now) next = now + e.interval - ((now - e.due) % e.interval);
      auto key = std::make_pair(next, nextSeq_++);
      // The queue gets a copy: a callback that clears its own interval destroys that copy, not the
      // function being run.
      auto fn = e.fn;
      queue_.emplace(key, Entry{e.id, next, e.interval, std::move(fn)});
      entries_[e.id] = key;
    }
    e.fn();
  }
}

Timer::Timer(int64_t delayMs, int repeatCount)
    : delay_(std::max<int64_t>(delayMs, 1)), repeat_(repeatCount), alive_(std::make_shared<bool>(true)) {}

Timer::~Timer() {
  *alive_ = false;
  stop();
}

void Timer::start() {
  if (running()) return;
  // A timer that has used up its repeats stays stopped until reset() zeroes the count.
  if (repeat_ > 0 && count_ >= repeat_) return;
  std::weak_ptr<bool> alive = alive_;
  id_ = App::instance().timers().setInterval(
      [this, alive] {
        if (auto a = alive.lock(); a && *a) tick();
      },
      delay_);
}

void Timer::stop() {
  if (id_ == 0) return;
  if (App::exists()) App::instance().timers().clear(id_);
  id_ = 0;
}

void Timer::reset() {
  stop();
  count_ = 0;
}

void Timer::setDelay(int64_t ms) {
  delay_ = std::max<int64_t>(ms, 1);
  if (running()) {
    stop();
    start();
  }
}

void Timer::tick() {
  ++count_;
  // A listener may destroy this timer; the local share keeps the flag readable afterwards, and no
  // member is touched once it is false.
  auto alive = alive_;
  dispatchEventWith(TIMER);
  if (!*alive) return;
  if (repeat_ > 0 && count_ >= repeat_) {
    stop();
    dispatchEventWith(TIMER_COMPLETE);
  }
}

}  // namespace platform
