#include "platform/controls/ScrollBar.h"

#include <algorithm>

namespace platform {

ScrollBar::ScrollBar(Direction direction) : direction_(direction) { setTouchable(false); }

void ScrollBar::setDirection(Direction d) {
  direction_ = d;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void ScrollBar::setRange(double minimum, double maximum, double page) {
  if (!std::isfinite(minimum) || !std::isfinite(maximum) || !std::isfinite(page)) return;
  if (maximum < minimum) maximum = minimum;
  if (minimum == minimum_ && maximum == maximum_ && page == page_) return;
  minimum_ = minimum;
  maximum_ = maximum;
  page_ = std::max(0.0, page);
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void ScrollBar::setValue(double value) {
  if (!std::isfinite(value) || value == value_) return;
  value_ = value;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void ScrollBar::setThumbSkin(DisplayObjectPtr skin) {
  if (thumb_ == skin) return;
  if (thumb_) thumb_->removeFromParent(true);
  thumb_ = std::move(skin);
  if (thumb_) {
    thumbW_ = thumb_->width();
    thumbH_ = thumb_->height();
    thumb_->setTouchable(false);
    addChild(thumb_);
  }
  invalidate(INVALIDATION_FLAG_SKIN);
}

void ScrollBar::setMinimumThumbLength(double length) {
  minThumb_ = std::max(0.0, length);
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void ScrollBar::setPaddings(double top, double right, double bottom, double left) {
  padTop_ = top;
  padRight_ = right;
  padBottom_ = bottom;
  padLeft_ = left;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void ScrollBar::draw() {
  const bool vertical = direction_ == Direction::Vertical;
  // Across its axis the bar is as thick as the thumb and its margins.
  double w = vertical ? thumbW_ + padLeft_ + padRight_ : actualWidth();
  double h = vertical ? actualHeight() : thumbH_ + padTop_ + padBottom_;
  setSizeInternal(w, h, false);
  if (!thumb_) return;
  const double track = vertical ? actualHeight() - padTop_ - padBottom_ : actualWidth() - padLeft_ - padRight_;
  thumb_->setVisible(track > 0);
  if (!(track > 0)) return;  // not laid out yet
  const double range = maximum_ - minimum_;
  const double shortest = std::min(std::max(minThumb_, 1.0), track);
  double length = track;
  if (range > 0 && page_ > 0) length = track * page_ / (range + page_);
  // Past the ends (elastic edges) the thumb shrinks instead of leaving the track.
  double over = 0;
  if (value_ < minimum_)
    over = minimum_ - value_;
  else if (value_ > maximum_)
    over = value_ - maximum_;
  if (over > 0 && page_ > 0) length -= track * over / (range + page_);
  length = std::clamp(length, shortest, track);
  const double ratio = range > 0 ? std::clamp((value_ - minimum_) / range, 0.0, 1.0) : 0;
  const double pos = (track - length) * ratio;
  if (vertical) {
    thumb_->setPosition(padLeft_, padTop_ + pos);
    resizeSkin(*thumb_, thumbW_, length);
  } else {
    thumb_->setPosition(padLeft_ + pos, padTop_);
    resizeSkin(*thumb_, length, thumbH_);
  }
}

}  // namespace platform
