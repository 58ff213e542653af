/*
 * Turns a number in a range into a position along a track, and a touch on the track back into a
 * number. Code and touches both end in setValue(), which is where value_ is written and CHANGE
 * raised. The setters store state and invalidate; draw() later converts the value to lengths
 * through ratio(), and valueFromTouch() does the reverse. Both must agree that vertical sliders
 * grow upwards.
 */
#include "platform/controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/display/Quad.h"

namespace platform {

Slider::Slider() {
  setQuickHitAreaEnabled(true);
  addEventListener(TouchEvent::TOUCH, Listener::bind(this, &Slider::onTouch));
}

void Slider::setRange(double minimum, double maximum) {
  if (!std::isfinite(minimum) || !std::isfinite(maximum) || maximum < minimum) {
    log::warn("controls: slider range {}..{} ignored", minimum, maximum);
    return;
  }
  minimum_ = minimum;
  maximum_ = maximum;
  // Brings the old value inside the new bounds, which may raise CHANGE. The invalidation below is
  // still needed when the value stays the same, because its ratio has changed.
  setValue(value_);
  invalidate(INVALIDATION_FLAG_DATA);
}

void Slider::setStep(double s) {
  // Zero means no rounding; negative and non-finite steps become zero.
  step_ = std::isfinite(s) && s > 0 ? s : 0;
  setValue(value_);
}

void Slider::setValue(double v) {
  if (!std::isfinite(v)) {
    log::warn("controls: slider value {} ignored", v);
    return;
  }
  // Steps count from the minimum, not from zero: with minimum 5 and step 10, 22 becomes 25.
  // Clamping comes after rounding, so the result stays in range even when the range is no whole
  // number of steps: in 0..10 with step 4, 10 rounds to 12 and is clamped back to 10.
  if (step_ > 0) v = minimum_ + std::round((v - minimum_) / step_) * step_;
  v = std::clamp(v, minimum_, maximum_);
  // Ends the call without an event, so a CHANGE handler may set the same value again without
  // looping.
  if (v == value_) return;
  value_ = v;
  invalidate(INVALIDATION_FLAG_DATA);
  dispatchEventWith(CHANGE);
}

void Slider::setDirection(Direction d) {
  direction_ = d;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

namespace {
void replaceSkin(Control& owner, DisplayObjectPtr& slot, DisplayObjectPtr skin, double& w, double& h) {
  if (slot == skin) return;
  if (slot) slot->removeFromParent(true);
  slot = std::move(skin);
  if (slot) {
    // Measured before draw() stretches the skin; draw() uses these as the slider's natural size.
    w = slot->width();
    h = slot->height();
    slot->setTouchable(false);
    owner.addChild(slot);
  }
}
}  // namespace

void Slider::setMinimumTrackSkin(DisplayObjectPtr skin) {
  replaceSkin(*this, minTrack_, std::move(skin), minTrackW_, minTrackH_);
  // The track has just been added, so the thumb is added after it to be drawn on top.
  if (thumb_) addChild(thumb_);
  invalidate(INVALIDATION_FLAG_SKIN);
}

void Slider::setMaximumTrackSkin(DisplayObjectPtr skin) {
  // These sizes are dropped: the maximum track has no part in the slider's natural size.
  double w = 0, h = 0;
  replaceSkin(*this, maxTrack_, std::move(skin), w, h);
  if (maxTrack_) trackMode_ = TrackLayoutMode::MinMax;
  if (thumb_) addChild(thumb_);
  invalidate(INVALIDATION_FLAG_SKIN);
}

void Slider::setTrackLayoutMode(TrackLayoutMode m) {
  trackMode_ = m;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Slider::setThumbSkin(DisplayObjectPtr skin) {
  replaceSkin(*this, thumb_, std::move(skin), thumbW_, thumbH_);
  invalidate(INVALIDATION_FLAG_SKIN);
}

void Slider::setThumbVisible(bool on) {
  thumbVisible_ = on;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

// An empty range gives 0 instead of dividing by zero.
double Slider::ratio() const { return maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0; }

void Slider::draw() {
  const bool horizontal = direction_ == Direction::Horizontal;
  double w = std::max(minTrackW_, thumbVisible_ ? thumbW_ : 0);
  double h = std::max(minTrackH_, thumbVisible_ ? thumbH_ : 0);
  setSizeInternal(w, h, false);
  w = actualWidth();
  h = actualHeight();
  const double len = horizontal ? w : h;
  // With range 0..100, value 25 and width 200, this is 50: a split track gets a minimum part 50
  // wide and a maximum part 150 wide starting at x 50.
  const double at = len * ratio();
  const bool split = trackMode_ == TrackLayoutMode::MinMax && maxTrack_;
  if (minTrack_) {
    minTrack_->setPosition(0, 0);
    if (horizontal) {
      resizeSkin(*minTrack_, split ? std::max(at, 0.0) : w, h);
    } else {
      // Vertical sliders grow upwards: the minimum track is at the bottom.
      resizeSkin(*minTrack_, w, split ? std::max(at, 0.0) : h);
      if (split) minTrack_->setY(h - at);
    }
    minTrack_->setVisible(!split || at > 0);
  }
  if (split) {
    const double rest = std::max(0.0, len - at);
    if (horizontal) {
      maxTrack_->setPosition(at, 0);
      resizeSkin(*maxTrack_, rest, h);
    } else {
      maxTrack_->setPosition(0, 0);
      resizeSkin(*maxTrack_, w, rest);
    }
    maxTrack_->setVisible(rest > 0);
  }
  if (thumb_) {
    thumb_->setVisible(thumbVisible_);
    if (horizontal)
      thumb_->setPosition(at - thumb_->width() / 2, (h - thumb_->height()) / 2);
    else
      thumb_->setPosition((w - thumb_->width()) / 2, h - at - thumb_->height() / 2);
  }
}

void Slider::valueFromTouch(const Touch& t) {
  Point p = t.getLocation(this);
  const bool horizontal = direction_ == Direction::Horizontal;
  const double len = horizontal ? actualWidth() : actualHeight();
  if (len <= 0) return;
  // Stage y grows downwards, so the vertical ratio is turned round: a touch at y 50 of 200 gives
  // 0.75.
  double r = horizontal ? p.x / len : 1 - p.y / len;
  setValue(minimum_ + std::clamp(r, 0.0, 1.0) * (maximum_ - minimum_));
}

void Slider::onTouch(Event& e) {
  if (!isEnabled()) return;
  auto& te = static_cast<TouchEvent&>(e);
  // One touch at a time drives the slider; others are ignored until the stored one ends.
  if (touchId_ < 0) {
    if (const Touch* t = te.getTouch(this, TouchPhase::Began)) {
      touchId_ = t->id;
      valueFromTouch(*t);
    }
    return;
  }
  const Touch* t = te.getTouch(this, std::nullopt, touchId_);
  if (!t) return;
  if (t->phase == TouchPhase::Moved || t->phase == TouchPhase::Ended) valueFromTouch(*t);
  if (t->phase == TouchPhase::Ended) touchId_ = -1;
}

}  // namespace platform
