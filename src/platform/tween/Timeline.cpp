/*
 * Plays tweens and function calls placed along a common time axis, forwards or backwards and over
 * repeated cycles. The items are kept sorted by start time, and render moves the playhead time_
 * across them; advanceTime, seek and restart all go through it. A callback may seek, reverse or
 * restart the timeline it runs in. Each of these raises generation_, and the render or advanceTime
 * still on the stack compares that number after its callbacks and stops if it changed.
 */
#include "platform/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

namespace platform {

namespace {

// Absorbs rounding in summed frame times: ten steps of 0.1 add up to just under 1, yet must reach
// an end at 1.
constexpr double kEpsilon = 1e-9;

// Negative, infinite and NaN times become 0. The sorted insert in place relies on this, since a
// NaN start has no order.
double atLeastZero(double t) { return t > 0 && std::isfinite(t) ? t : 0; }

// Called through a copy: the callback may replace itself.
void runCallback(const std::function<void()>& slot) {
  if (!slot) return;
  auto fn = slot;
  fn();
}

}  // namespace

// Returns the start time used, or -1 if the item was refused. The end is worked out from the
// tween's total time at this moment.
double Timeline::place(Item item) {
  if (item.tween) {
    double total = item.tween->totalTime();
    if (!std::isfinite(total)) {
      log::warn("timeline: a tween that repeats forever has no end; not added");
      return -1;
    }
    item.end = item.start + total;
  } else {
    item.end = item.start;
  }
  // Items at the same time keep the order in which they were placed.
  auto it =
      std::upper_bound(items_.begin(), items_.end(), item.start, [](double t, const Item& i) { return t < i.start; });
  double start = item.start;
  items_.insert(it, std::move(item));
  return start;
}

double Timeline::append(std::shared_ptr<Tween> tween, double offset) {
  // A negative offset overlaps what is already there: with a duration of 2, an offset of -0.5
  // starts the tween at 1.5.
  return insert(std::move(tween), duration() + offset);
}

double Timeline::appendCall(std::function<void()> fn, double offset) {
  return insertCall(std::move(fn), duration() + offset);
}

double Timeline::insert(std::shared_ptr<Tween> tween, double time) {
  if (!tween) {
    log::warn("timeline: no tween to insert");
    return -1;
  }
  Item item;
  item.start = atLeastZero(time);
  item.tween = std::move(tween);
  return place(std::move(item));
}

double Timeline::insert(std::shared_ptr<Tween> tween, std::string_view label, double offset) {
  // An unknown label is created at the current end first. With a duration of 3 and an offset of
  // 0.5, the label lands at 3 and the tween at 3.5.
  if (!labelTime(label)) addLabel(std::string(label));
  return insert(std::move(tween), *labelTime(label) + offset);
}

double Timeline::insertCall(std::function<void()> fn, double time) {
  if (!fn) {
    log::warn("timeline: no function to insert");
    return -1;
  }
  Item item;
  item.start = atLeastZero(time);
  item.call = std::move(fn);
  return place(std::move(item));
}

double Timeline::insertCall(std::function<void()> fn, std::string_view label, double offset) {
  if (!labelTime(label)) addLabel(std::string(label));
  return insertCall(std::move(fn), *labelTime(label) + offset);
}

void Timeline::addLabel(std::string name, std::optional<double> time) {
  double t = time ? atLeastZero(*time) : duration();
  // Adding a known name moves the label; items already placed by it stay where they are.
  for (auto& [n, v] : labels_) {
    if (n == name) {
      v = t;
      return;
    }
  }
  labels_.emplace_back(std::move(name), t);
}

std::optional<double> Timeline::labelTime(std::string_view name) const {
  for (const auto& [n, v] : labels_)
    if (n == name) return v;
  return std::nullopt;
}

double Timeline::duration() const {
  double d = 0;
  // The list is sorted by start, so the last item need not end last: spans 0 to 5 and 2 to 3 give
  // 5.
  for (const auto& i : items_) d = std::max(d, i.end);
  return d;
}

// Jumps without running the calls passed on the way. Because begun_ is set, a call exactly at the
// new position is not run by the next advance either.
void Timeline::seek(double time) {
  ++generation_;
  render(std::clamp(atLeastZero(time), 0.0, duration()), false, false);
  complete_ = false;
  begun_ = true;
}

bool Timeline::seek(std::string_view label) {
  auto t = labelTime(label);
  if (!t) {
    log::warn("timeline: no label \"{}\" to seek to", label);
    return false;
  }
  seek(*t);
  return true;
}

void Timeline::reverse() { setReversed(!reversed_); }

void Timeline::setReversed(bool reversed) {
  if (reversed == reversed_) return;
  ++generation_;
  reversed_ = reversed;
  // A finished timeline gets a fresh cycle count, so that it can play back the other way.
  if (complete_) cycle_ = 0;
  complete_ = false;
  begun_ = true;
}

void Timeline::restart() {
  ++generation_;
  cycle_ = 0;
  complete_ = false;
  paused_ = false;
  render(reversed_ ? duration() : 0, false, false);
  // Set after the move, so that the first advance also runs calls placed exactly at the starting
  // point.
  begun_ = false;
}

void Timeline::render(double to, bool events, bool inclusive) {
  const double from = time_;
  const uint64_t generation = generation_;
  // Stored before any callback runs, so that a seek or restart made there starts from the new
  // position.
  time_ = to;
  // A snapshot, since a call may place new items; they are first played on a later move.
  auto items = items_;
  if (to >= from) {
    for (auto& item : items) {
      if (item.call) {
        // The starting point is left out unless inclusive: a move from 1 to 2 runs a call at 2 but
        // not one at 1.
        bool crossed = (item.start > from || (inclusive && item.start >= from)) && item.start <= to + kEpsilon;
        if (events && crossed) {
          item.call();
          if (generation != generation_) return;
        }
      } else if (item.end >= from && item.start <= to + kEpsilon) {
        // A tween whose end is passed in this move is still visited, with a time beyond its total:
        // one from 2 to 3 gets 1.5 when the playhead goes from 2.5 to 3.5.
        item.tween->setTime(to - item.start, events);
        if (generation != generation_) return;
      }
    }
  } else {
    // Backwards in reverse order, so that the earliest tween of a property writes last.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      auto& item = *it;
      if (item.call) {
        bool crossed = (item.start < from || (inclusive && item.start <= from)) && item.start >= to - kEpsilon;
        if (events && crossed) {
          item.call();
          if (generation != generation_) return;
        }
      } else if (item.start <= from && item.end >= to - kEpsilon) {
        // Going back past a tween's start hands it a negative time.
        item.tween->setTime(to - item.start, events);
        if (generation != generation_) return;
      }
    }
  }
}

void Timeline::advanceTime(double seconds) {
  if (paused_ || complete_ || !(seconds > 0)) return;
  const uint64_t generation = generation_;
  // Taken once, so items placed by callbacks do not lengthen the cycles of this advance.
  const double total = duration();
  double remaining = seconds;
  // One long frame may span several cycles. With a total of 2, the playhead at 1.5 and 3 seconds
  // to go, 2.5 are left after the first end and 0.5 after the second, and the playhead stops at
  // 0.5.
  for (;;) {
    bool inclusive = !begun_;
    begun_ = true;
    if (!reversed_) {
      double target = time_ + remaining;
      if (target < total - kEpsilon) {
        render(target, true, inclusive);
        if (generation != generation_) return;
        break;
      }
      remaining = target - total;
      render(total, true, inclusive);
    } else {
      double target = time_ - remaining;
      if (target > kEpsilon) {
        render(target, true, inclusive);
        if (generation != generation_) return;
        break;
      }
      remaining = -target;
      render(0, true, inclusive);
    }
    if (generation != generation_) return;
    ++cycle_;
    if (repeatCount_ != 0 && cycle_ >= repeatCount_) {
      // Set before the callbacks, so that a seek, reverse or restart in onUpdate can clear it;
      // onComplete is then skipped.
      complete_ = true;
      runCallback(onUpdate);
      if (generation == generation_ && complete_) runCallback(onComplete);
      return;
    }
    runCallback(onRepeat);
    if (generation != generation_) return;
    // Next cycle: back to the start of the direction without running anything on the way.
    render(reversed_ ? total : 0, false, false);
    // Lets calls at the very start of the cycle run again in the next one.
    begun_ = false;
    if (total <= kEpsilon) break;  // an empty timeline repeating forever: one cycle per frame
  }
  runCallback(onUpdate);
}

}  // namespace platform
