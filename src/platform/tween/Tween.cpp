/*
 * Turns elapsed time into property values: setTime maps a time to a pass and a ratio within it,
 * begin reads the start values once the delay is over, and render eases the ratio and writes the
 * results. advanceTime adds its step and goes through setTime too. The target is held weakly, and
 * once it has gone the tween ends without further callbacks.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <utility>

#include "platform/core/Log.h"

namespace platform {

namespace {

// Frame times are sums of small steps; a time within this of a boundary counts as on it.
constexpr double kEpsilon = 1e-9;

double sanitize(double seconds) { return seconds > 0 && std::isfinite(seconds) ? seconds : 0; }

}  // namespace

Tween::Tween(std::shared_ptr<TweenTarget> target, double seconds, Ease ease) {
  reset(std::move(target), seconds, ease);
}

Tween::Tween(double seconds, const void* key, Ease ease) {
  // reset marks the tween as targeted and clears the key, so both are set after it. Left targeted,
  // expired() would find an empty target_ and end the tween at its first step.
  reset(nullptr, seconds, ease);
  targeted_ = false;
  key_ = key;
}

Tween& Tween::reset(std::shared_ptr<TweenTarget> target, double seconds, Ease ease) {
  // A setTime whose callback called reset compares this number and drops the rest of its step.
  ++generation_;
  key_ = tweenKey(target.get());
  target_ = target;
  targeted_ = true;
  props_.clear();
  path_.reset();
  easeFn_ = nullptr;
  ease_ = ease;
  duration_ = sanitize(seconds);
  delay_ = 0;
  repeatCount_ = 1;
  repeatDelay_ = 0;
  reverse_ = false;
  roundToInt_ = false;
  onStart = onUpdate = onRepeat = onComplete = nullptr;
  nextTween.reset();
  time_ = progress_ = leftover_ = 0;
  pass_ = 0;
  started_ = complete_ = lost_ = false;
  return *this;
}

Tween& Tween::animate(std::string property, double endValue) {
  auto it = std::find_if(props_.begin(), props_.end(), [&](const Property& p) { return p.name == property; });
  // Getter/setter pairs have empty names and are never merged. A replaced end keeps the captured
  // start: half way from 0 to 10 a linear tween shows 5, and with a new end of 20 the same ratio
  // gives 10.
  if (it != props_.end() && !property.empty()) {
    it->end = endValue;
    return *this;
  }
  Property p;
  p.name = std::move(property);
  p.end = endValue;
  props_.push_back(std::move(p));
  // begin() has already run, so the start value is read here; without it live stays false and
  // render skips the property.
  if (started_) {
    auto target = target_.lock();
    capture(props_.back(), target.get());
  }
  return *this;
}

Tween& Tween::animate(Getter get, Setter set, double endValue) {
  Property p;
  p.get = std::move(get);
  p.set = std::move(set);
  p.end = endValue;
  props_.push_back(std::move(p));
  if (started_) capture(props_.back(), nullptr);
  return *this;
}

Tween& Tween::bezierTo(BezierPath::Type type, std::vector<PathPoint> points, bool orientToPath) {
  if (!BezierPath::validCount(type, points.size() + 1)) {
    log::warn("tween: {} path points do not make a bezier path; path ignored", points.size());
    return *this;
  }
  std::erase_if(props_, [](const Property& p) { return p.name == "x" || p.name == "y"; });
  path_ = std::make_unique<Path>();
  path_->type = type;
  path_->points = std::move(points);
  path_->orient = orientToPath;
  if (started_) {
    auto target = target_.lock();
    capturePath(target.get());
  }
  return *this;
}

Tween& Tween::setEase(Ease ease) {
  ease_ = ease;
  easeFn_ = nullptr;
  return *this;
}

Tween& Tween::setEase(EaseFunction fn) {
  easeFn_ = std::move(fn);
  return *this;
}

Tween& Tween::setEase(std::string_view name) {
  if (auto e = easeByName(name)) return setEase(*e);
  log::warn("tween: unknown ease \"{}\", keeping {}", name, easeName(ease_));
  return *this;
}

Tween& Tween::setDelay(double seconds) {
  delay_ = sanitize(seconds);
  return *this;
}

Tween& Tween::setRepeatCount(int count) {
  repeatCount_ = count < 0 ? 0 : count;
  return *this;
}

Tween& Tween::setRepeatDelay(double seconds) {
  repeatDelay_ = sanitize(seconds);
  return *this;
}

Tween& Tween::setReverse(bool reverse) {
  reverse_ = reverse;
  return *this;
}

Tween& Tween::setRoundToInt(bool round) {
  roundToInt_ = round;
  return *this;
}

double Tween::totalTime() const {
  if (repeatCount_ == 0) return std::numeric_limits<double>::infinity();
  // Pauses lie only between passes: delay 1, three passes of 2 and a repeat delay of 0.5 give 1 +
  // 6 + 1 = 8.
  return delay_ + repeatCount_ * duration_ + (repeatCount_ - 1) * repeatDelay_;
}

bool Tween::expired() {
  if (lost_) return true;
  if (targeted_ && target_.expired()) {
    lost_ = complete_ = true;
    leftover_ = 0;
    return true;
  }
  return false;
}

void Tween::capture(Property& p, TweenTarget* target) {
  if (p.name.empty()) {
    p.live = p.get && p.set;
    if (p.live) p.start = p.get();
    return;
  }
  p.live = target && target->getTweenProperty(p.name, p.start);
  if (!p.live) log::warn("tween: target has no numeric property \"{}\"", p.name);
}

void Tween::capturePath(TweenTarget* target) {
  PathPoint start;
  if (!target || !target->getTweenProperty("x", start.x) || !target->getTweenProperty("y", start.y)) {
    log::warn("tween: target has no x/y to move along a path");
    path_->live = false;
    return;
  }
  std::vector<PathPoint> all;
  all.reserve(path_->points.size() + 1);
  all.push_back(start);
  all.insert(all.end(), path_->points.begin(), path_->points.end());
  path_->path = BezierPath(path_->type, std::move(all));
  path_->live = path_->path.valid();
}

void Tween::begin() {
  auto target = target_.lock();
  for (auto& p : props_) capture(p, target.get());
  if (path_) capturePath(target.get());
}

void Tween::render(int64_t pass, double ratio) {
  bool backwards = reverse_ && pass % 2 == 1;
  // Mirrored before easing, so a backward pass retraces the forward curve: ratio 0.25 is eased as
  // 0.75.
  double r = backwards ? 1 - ratio : ratio;
  double e = easeFn_ ? easeFn_(r) : applyEase(ease_, r);
  std::shared_ptr<TweenTarget> target;
  if (targeted_) {
    target = target_.lock();
    if (!target) return;
  }
  auto shape = [this](double v) { return roundToInt_ ? std::floor(v + 0.5) : v; };
  for (auto& p : props_) {
    if (!p.live) continue;
    double v = shape(std::lerp(p.start, p.end, e));
    if (p.name.empty()) {
      p.set(v);
    } else if (target) {
      target->setTweenProperty(p.name, v);
    }
  }
  if (path_ && path_->live && target) {
    PathPoint pt = path_->path.pointAt(e);
    target->setTweenProperty("x", shape(pt.x));
    target->setTweenProperty("y", shape(pt.y));
    double angle;
    if (path_->orient && path_->path.angleAt(e, angle)) {
      // The path gives the forward direction, so half a turn is added, with the sign that leads
      // back towards zero: 1 becomes about -2.14, not 4.14.
      if (backwards) angle += angle > 0 ? -std::numbers::pi : std::numbers::pi;
      target->setTweenProperty("rotation", angle);
    }
  }
}

void Tween::advanceTime(double seconds) {
  if (complete_ || !(seconds > 0)) return;
  setTime(time_ + seconds, true);
}

void Tween::setTime(double time, bool events) {
  if (expired()) return;
  if (!(time >= 0)) time = 0;
  const uint64_t generation = generation_;
  const bool forward = time >= time_;
  const bool fire = events && forward;
  const bool wasComplete = complete_;
  // A callback may reset this tween; then the rest of this step belongs to the old one and is dropped.
  // Called through a copy: the callback may replace itself (a reset inside onComplete).
  auto call = [&](const std::function<void()>& slot) {
    if (slot) {
      auto fn = slot;
      fn();
    }
    return generation == generation_ && !expired();
  };
  time_ = time;

  // Ten steps of 0.1 sum to just under 1, and kEpsilon lets a delay of 1 count as reached.
  // started_ stays set when time moves back, so the start values are not read again.
  if (time + kEpsilon < delay_) {
    if (started_) {
      pass_ = 0;
      progress_ = 0;
      complete_ = false;
      render(0, 0);
    }
    return;
  }
  if (!started_) {
    // Set before onStart, so a property added in that callback is captured at once.
    started_ = true;
    begin();
    if (fire && !call(onStart)) return;
  }

  const double rel = time - delay_;
  const double period = duration_ + repeatDelay_;
  int64_t pass = 0;
  double ratio = 1;
  bool done = false;
  if (repeatCount_ > 0) {
    double active = repeatCount_ * duration_ + (repeatCount_ - 1) * repeatDelay_;
    // With three passes of 2 and pauses of 0.5, active is 7; a rel of 7.25 ends on pass 2 with
    // ratio 1 and 0.25 left over.
    if (rel >= active - kEpsilon) {
      pass = repeatCount_ - 1;
      done = true;
      leftover_ = std::max(0.0, rel - active);
    }
  }
  if (!done) {
    if (period <= kEpsilon) {
      // Zero-length passes repeating forever: one pass per step.
      pass = forward ? pass_ + 1 : pass_;
    } else {
      double passes = std::floor((rel + kEpsilon) / period);
      // Converting a double beyond the int64_t range is undefined, so huge counts are capped; the
      // parity of pass_ keeps the direction of a reversing tween.
      pass = passes < 1e15 ? static_cast<int64_t>(passes) : static_cast<int64_t>(1e15) + (pass_ % 2);
      double local = std::max(0.0, rel - static_cast<double>(pass) * period);
      // During the pause a pass holds its end: duration 2, pause 0.5 and rel 4.8 give pass 1,
      // local 2.3 and ratio 1.
      ratio = duration_ <= kEpsilon || local >= duration_ - kEpsilon ? 1 : local / duration_;
    }
  }
  if (fire) {
    // A long step runs onRepeat once for each pass entered, while progress() still returns the old
    // value.
    for (int64_t p = pass_; p < pass; ++p)
      if (!call(onRepeat)) return;
  }
  pass_ = pass;
  progress_ = ratio;
  render(pass, ratio);
  if (fire && !call(onUpdate)) return;
  // Set after onUpdate and before onComplete, which therefore sees the tween complete. wasComplete
  // keeps a repeated setTime at the end from running onComplete again.
  complete_ = done;
  if (done && fire && !wasComplete) call(onComplete);
}

}  // namespace platform
