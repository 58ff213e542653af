/*
 * Turns touches, throws and calls into two scroll positions, and those positions into the place of
 * a clipped sprite. A touch runs from onTouch through beginTracking and dragTo to endTracking,
 * which hands the release speed to throwAxis. That may start an Animation on the main juggler, and
 * onAxisDone then brings the content back inside the edges or ends the scroll. Drags, animations
 * and setters store positions through setPositionsInternal, which raises the scroll event, while
 * draw() measures the content, works out the ranges that the touch code reads and moves the
 * sprite.
 */
#include "platform/controls/Scroller.h"

#include <algorithm>

#include "platform/controls/TouchClaims.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Juggler.h"

namespace platform {

namespace {

// Below this speed (px per ms) a release does not throw.
constexpr double kMinThrowVelocity = 0.02;
// Moves older than this do not count towards the release speed.
constexpr int64_t kVelocityWindowMs = 100;
// A finger that has kept its place this long (about a frame) before it lifts lets go at rest: no throw.
constexpr int64_t kRestMs = 15;
// At the default rate of 0.998 this cap only shortens throws faster than about 8 px per ms.
constexpr double kMaxThrowMs = 3000;

}  // namespace

// Animates one or both axes; each axis runs on its own curve and duration.
class Scroller::Animation : public Animatable, public std::enable_shared_from_this<Animation> {
 public:
  struct Axis {
    bool active = false;
    double from = 0, to = 0, durationMs = 0, elapsedMs = 0;
    bool decelerate = false;  // throw curve rather than ease-out
    double rate = 0.998;
  };
  // The owner is a raw pointer. The weak flag expires when the scroller is destroyed, and
  // advanceTime tests it before using the owner.
  Animation(Scroller* owner, std::weak_ptr<bool> alive) : owner_(owner), alive_(std::move(alive)) {}
  Axis h, v;
  bool finished = false;

  // At the end of the run, or with no duration, this returns `to` itself, so rounding cannot leave
  // the axis beside its target.
  static double valueAt(const Axis& a) {
    if (a.durationMs <= 0 || a.elapsedMs >= a.durationMs) return a.to;
    double k;
    if (a.decelerate) {
      // Speed falls by `rate` per ms; the curve is scaled to land exactly on `to` at the end.
      double num = 1 - std::pow(a.rate, a.elapsedMs), den = 1 - std::pow(a.rate, a.durationMs);
      // At a rate of 0.998 over 1000 ms, the halfway point gives 0.632 / 0.865, so about 73% of
      // the way is covered in half the time.
      k = den != 0 ? num / den : 1;
    } else {
      k = applyEase(Ease::EaseOut, a.elapsedMs / a.durationMs);
    }
    return a.from + (a.to - a.from) * k;
  }

  void advanceTime(double seconds) override {
    // A handler of the scroll events may drop the scroller and with it this animation.
    auto keep = shared_from_this();
    if (finished || alive_.expired()) {
      finished = true;
      return;
    }
    const double ms = seconds * 1000;
    bool hDone = false, vDone = false;
    if (h.active) {
      h.elapsedMs += ms;
      hDone = h.elapsedMs >= h.durationMs;
    }
    if (v.active) {
      v.elapsedMs += ms;
      vDone = v.elapsedMs >= v.durationMs;
    }
    // Both axes go in one call, so a diagonal step raises one scroll event. An inactive axis
    // passes the scroller's present position and stays put.
    owner_->setPositionsInternal(h.active ? valueAt(h) : owner_->hPos_, v.active ? valueAt(v) : owner_->vPos_);
    if (alive_.expired()) return;
    if (hDone) {
      // Switched off before the call, because onAxisDone may start the same axis again for the way
      // back from an edge. When both axes end in one step, the first call still sees the other
      // active and leaves completion to the second.
      h.active = false;
      owner_->onAxisDone(true);
    }
    if (alive_.expired()) return;
    if (vDone) {
      v.active = false;
      owner_->onAxisDone(false);
    }
    if (!h.active && !v.active) finished = true;
  }
  bool isComplete() const override { return finished; }

 private:
  Scroller* owner_;
  std::weak_ptr<bool> alive_;
};

// The holder stays at the paddings and carries the clip, while the content inside it moves by the
// negated scroll positions.
Scroller::Scroller() : holder_(std::make_shared<Sprite>()), content_(std::make_shared<Sprite>()) {
  holder_->addChild(content_);
  addChild(holder_);
  addEventListener(TouchEvent::TOUCH, Listener::bind(this, &Scroller::onTouch));
  addEventListener(DisplayEvents::REMOVED_FROM_STAGE, Listener::bind(this, &Scroller::onRemovedFromStage));
}

Scroller::~Scroller() {
  if (anim_) anim_->finished = true;
  if (TouchClaims::exists())
    TouchClaims::getInstance().removeEventListener(TouchClaims::CHANGE, Listener::bind(this, &Scroller::onClaim));
}

// --- properties ----------------------------------------------------------------------------------------------

void Scroller::setHorizontalScrollPosition(double v) {
  if (!std::isfinite(v)) {
    log::warn("controls: horizontal scroll position {} ignored", v);
    return;
  }
  // internalSet_ is on while animateAxis jumps an axis in one step. A scroll handler that sets a
  // position at that moment leaves the other axis's animation running; otherwise a set position
  // ends any throw.
  if (!internalSet_) stopAnimation();
  setPositionsInternal(v, vPos_);
}

void Scroller::setVerticalScrollPosition(double v) {
  if (!std::isfinite(v)) {
    log::warn("controls: vertical scroll position {} ignored", v);
    return;
  }
  if (!internalSet_) stopAnimation();
  setPositionsInternal(hPos_, v);
}

// An unchanged pair raises no event, so a handler that writes the same position back does not
// loop. Values are not clamped here, because drags and throws may pass the edges; draw() clamps
// them once the scroller is idle.
void Scroller::setPositionsInternal(double h, double v) {
  if (h == hPos_ && v == vPos_) return;
  hPos_ = h;
  vPos_ = v;
  invalidate(INVALIDATION_FLAG_SCROLL);
  dispatchEventWith(SCROLL);
}

void Scroller::setHorizontalScrollPolicy(ScrollPolicy p) {
  hPolicy_ = p;
  invalidate(INVALIDATION_FLAG_SCROLL);
}
void Scroller::setVerticalScrollPolicy(ScrollPolicy p) {
  vPolicy_ = p;
  invalidate(INVALIDATION_FLAG_SCROLL);
}

void Scroller::setDecelerationRate(double r) {
  // throwAxis divides by the logarithm of the rate, which is zero at 1. The negated test also
  // turns NaN away.
  if (!(r > 0 && r < 1)) {
    log::warn("controls: deceleration rate {} ignored", r);
    return;
  }
  decel_ = r;
}

void Scroller::setSnapToPages(bool on) {
  snapToPages_ = on;
  invalidate(INVALIDATION_FLAG_SCROLL);
}

double Scroller::pageWidth() const { return pageW_ > 0 ? pageW_ : viewW_; }
double Scroller::pageHeight() const { return pageH_ > 0 ? pageH_ : viewH_; }

namespace {
// `max` is the scroll range, not the content's length, hence the extra page: a range of 600 with
// pages of 300 has 3. A partial page counts too, so 650 gives 4, and the 1e-6 keeps rounding noise
// from adding one.
int pageCount(double max, double page) {
  if (page <= 0 || max <= 0) return 1;
  return static_cast<int>(std::ceil(max / page - 1e-6)) + 1;
}
// Rounds to the nearest page: with pages of 300, position 449 is page 1 and 450 is page 2. The
// clamp keeps the index valid while the content is pulled past an edge.
int pageIndex(double pos, double max, double page) {
  if (page <= 0) return 0;
  return std::clamp(static_cast<int>(std::lround(pos / page)), 0, pageCount(max, page) - 1);
}
}  // namespace

int Scroller::horizontalPageIndex() const { return pageIndex(hPos_, maxH_, pageWidth()); }
int Scroller::verticalPageIndex() const { return pageIndex(vPos_, maxV_, pageHeight()); }
int Scroller::horizontalPageCount() const { return pageCount(maxH_, pageWidth()); }
int Scroller::verticalPageCount() const { return pageCount(maxV_, pageHeight()); }

void Scroller::setHorizontalScrollBarFactory(ScrollBarFactory f) {
  hBarFactory_ = std::move(f);
  // The bars are rebuilt by ensureBars() in the next draw, so several changes before it cost one
  // rebuild.
  barsDirty_ = true;
  invalidate(INVALIDATION_FLAG_STYLES);
}
void Scroller::setVerticalScrollBarFactory(ScrollBarFactory f) {
  vBarFactory_ = std::move(f);
  barsDirty_ = true;
  invalidate(INVALIDATION_FLAG_STYLES);
}
void Scroller::setScrollBarDisplayMode(ScrollBarDisplayMode m) {
  barMode_ = m;
  barsDirty_ = true;
  invalidate(INVALIDATION_FLAG_STYLES);
}

void Scroller::setPaddings(double top, double right, double bottom, double left) {
  padTop_ = top;
  padRight_ = right;
  padBottom_ = bottom;
  padLeft_ = left;
  invalidate(INVALIDATION_FLAG_SIZE);
}

// Auto relies on the range from the last layout, while On lets the axis be dragged even with
// nothing to scroll.
bool Scroller::canScrollH() const {
  return hPolicy_ == ScrollPolicy::On || (hPolicy_ == ScrollPolicy::Auto && maxH_ > 0);
}
bool Scroller::canScrollV() const {
  return vPolicy_ == ScrollPolicy::On || (vPolicy_ == ScrollPolicy::Auto && maxV_ > 0);
}

// --- drawing -------------------------------------------------------------------------------------------------

void Scroller::ensureBars() {
  if (!barsDirty_) return;
  barsDirty_ = false;
  if (hBar_) hBar_->removeFromParent(true);
  if (vBar_) vBar_->removeFromParent(true);
  hBar_.reset();
  vBar_.reset();
  if (barMode_ == ScrollBarDisplayMode::None) return;
  if (hBarFactory_) hBar_ = hBarFactory_();
  if (vBarFactory_) vBar_ = vBarFactory_();
  if (hBar_) {
    hBar_->setDirection(Direction::Horizontal);
    addChild(hBar_);
  }
  if (vBar_) {
    vBar_->setDirection(Direction::Vertical);
    addChild(vBar_);
  }
}

// The order matters: bars are validated for their thickness, the content is laid out, ranges are
// taken from it, positions are clamped to the ranges, and then the sprites and bars are placed.
void Scroller::draw() {
  ensureBars();
  const bool fixed = barMode_ == ScrollBarDisplayMode::Fixed;
  double vBarW = 0, hBarH = 0;
  if (vBar_) {
    vBar_->validate();
    vBarW = vBar_->width();
  }
  if (hBar_) {
    hBar_->validate();
    hBarH = hBar_->height();
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  auto viewFor = [&](bool withV, bool withH, double& vw, double& vh) {
    // NaN marks an axis without an explicit size. Its view becomes the content's size further
    // down, which leaves it a range of 0.
    vw = hasExplicitWidth() ? explicitWidth() - padLeft_ - padRight_ - (withV ? vBarW : 0) : nan;
    vh = hasExplicitHeight() ? explicitHeight() - padTop_ - padBottom_ - (withH ? hBarH : 0) : nan;
    if (!std::isnan(vw)) vw = std::max(0.0, vw);
    if (!std::isnan(vh)) vh = std::max(0.0, vh);
  };
  double vw, vh, cw = 0, ch = 0;
  viewFor(false, false, vw, vh);
  refreshViewPort(vw, vh, cw, ch);
  // Fixed bars take room from the view when they show; the content may lay out again for the narrower view.
  bool showV = vBar_ && vPolicy_ != ScrollPolicy::Off && (vPolicy_ == ScrollPolicy::On || (!std::isnan(vh) && ch > vh));
  bool showH = hBar_ && hPolicy_ != ScrollPolicy::Off && (hPolicy_ == ScrollPolicy::On || (!std::isnan(vw) && cw > vw));
  if (fixed && (showV || showH)) {
    viewFor(showV, showH, vw, vh);
    refreshViewPort(vw, vh, cw, ch);
  }
  contentW_ = cw;
  contentH_ = ch;
  if (std::isnan(vw)) vw = cw;
  if (std::isnan(vh)) vh = ch;
  viewW_ = vw;
  viewH_ = vh;
  setSizeInternal(vw + padLeft_ + padRight_ + (fixed && showV ? vBarW : 0),
                  vh + padTop_ + padBottom_ + (fixed && showH ? hBarH : 0), false);
  // Content 1000 high in a view of 300 scrolls from 0 to 700. A policy of Off forces the range to
  // 0, so the clamp below also returns that axis to 0.
  maxH_ = std::max(0.0, cw - vw);
  maxV_ = std::max(0.0, ch - vh);
  if (hPolicy_ == ScrollPolicy::Off) maxH_ = 0;
  if (vPolicy_ == ScrollPolicy::Off) maxV_ = 0;

  // Positions set by code before the content was known come back inside the edges now.
  if (!isDragging() && !isAnimating()) {
    // Drags and animations are left out because both may hold the content past an edge for a
    // while.
    double h = std::clamp(hPos_, 0.0, maxH_), v = std::clamp(vPos_, 0.0, maxV_);
    if (h != hPos_ || v != vPos_) {
      setPositionsInternal(h, v);
      // The content is laid out for the current positions, so a corrected position needs another
      // pass.
      refreshViewPort(vw, vh, cw, ch);
    }
  }
  holder_->setPosition(padLeft_, padTop_);
  holder_->setClipRect(Rectangle{0, 0, vw, vh});
  content_->setPosition(-hPos_, -vPos_);

  if (vBar_) {
    vBar_->setVisible(showV && (fixed || scrolling_));
    vBar_->setHeight(vh);
    // With a left padding of 5, a view of 300 and a bar of 10, a fixed bar stands at 305 and a
    // floating one at 295.
    vBar_->setPosition(padLeft_ + vw + (fixed ? 0 : -vBarW), padTop_);
  }
  if (hBar_) {
    hBar_->setVisible(showH && (fixed || scrolling_));
    hBar_->setWidth(vw);
    hBar_->setPosition(padLeft_, padTop_ + vh + (fixed ? 0 : -hBarH));
  }
  refreshBars();
}

void Scroller::refreshBars() {
  if (vBar_) {
    vBar_->setRange(0, maxV_, viewH_);
    vBar_->setValue(vPos_);
    vBar_->validate();
  }
  if (hBar_) {
    hBar_->setRange(0, maxH_, viewW_);
    hBar_->setValue(hPos_);
    hBar_->validate();
  }
}

DisplayObject* Scroller::hitTest(Point local) {
  if (!visible() || !touchable()) return nullptr;
  if (DisplayObject* hit = Sprite::hitTest(local)) return hit;
  // Empty parts of the view still take the touch, so the content can be dragged from anywhere.
  return Rectangle{0, 0, actualWidth(), actualHeight()}.contains(local) ? this : nullptr;
}

// --- touches -------------------------------------------------------------------------------------------------

void Scroller::onTouch(Event& e) {
  auto& te = static_cast<TouchEvent&>(e);
  if (!isEnabled()) return;
  if (touchId_ >= 0 && te.getTouch(this, TouchPhase::Began, touchId_)) {
    // The tracked touch begins again: its end was stopped below us (a tip took the release), so that press is
    // over and this one starts afresh from where it is put down.
    draggingH_ = draggingV_ = false;
    endTracking(false);
  }
  // touchId_ is -1 when idle. While one finger is tracked, the others are ignored.
  if (touchId_ < 0) {
    const Touch* t = te.getTouch(this, TouchPhase::Began);
    if (!t || TouchClaims::getInstance().getClaim(t->id)) return;
    beginTracking(*t);
    return;
  }
  const Touch* t = te.getTouch(this, std::nullopt, touchId_);
  if (!t) return;
  if (t->phase == TouchPhase::Moved) {
    Point p = t->getLocation(this);
    samples_.push_back({App::instance().now(), p.x, p.y});
    if (samples_.size() > 32) samples_.erase(samples_.begin());
    dragTo(p);
  } else if (t->phase == TouchPhase::Ended) {
    Point p = t->getLocation(this);
    // The release is recorded like a move, so endTracking can tell how long the finger had been
    // still.
    samples_.push_back({App::instance().now(), p.x, p.y});
    dragTo(p);
    endTracking(true);
  }
}

void Scroller::beginTracking(const Touch& t) {
  // The finger's place and the scroll positions are stored as a pair. dragTo works from the whole
  // distance since then, so small errors do not add up from move to move.
  touchId_ = t.id;
  touchStart_ = t.getLocation(this);
  startH_ = hPos_;
  startV_ = vPos_;
  samples_.clear();
  samples_.push_back({App::instance().now(), touchStart_.x, touchStart_.y});
  // Listens only while a touch is tracked; endTracking removes it.
  TouchClaims::getInstance().addEventListener(TouchClaims::CHANGE, Listener::bind(this, &Scroller::onClaim));
  if (isAnimating()) {
    // A finger on moving content catches it: the touch is a drag from the start and taps nothing.
    stopAnimation();
    draggingH_ = canScrollH();
    draggingV_ = canScrollV();
    if (isDragging()) TouchClaims::getInstance().claimTouch(touchId_, this);
  }
}

void Scroller::dragTo(Point p) {
  const double dx = touchStart_.x - p.x, dy = touchStart_.y - p.y;
  // Each axis crosses the threshold on its own, and its start then moves to the finger's present
  // place so the content does not jump. A finger that has gone 12 px starts at no offset, and 5 px
  // more move the content by 5.
  if (!draggingH_ && canScrollH() && std::abs(dx) >= minDrag_) {
    draggingH_ = true;
    touchStart_.x = p.x;
    startH_ = hPos_;
  }
  if (!draggingV_ && canScrollV() && std::abs(dy) >= minDrag_) {
    draggingV_ = true;
    touchStart_.y = p.y;
    startV_ = vPos_;
  }
  if (!isDragging()) return;
  if (!TouchClaims::getInstance().claimTouch(touchId_, this)) {
    // Someone else (a nested scroller, a drag) has this touch.
    draggingH_ = draggingV_ = false;
    // With both flags cleared first, no throw starts; a scroll already under way is only settled.
    endTracking(false);
    return;
  }
  // Still true when the finger caught a moving scroll, so scrollStart is not raised twice for one
  // run.
  if (!scrolling_) startScrolling();
  // Past an edge only a share of the pull shows. With elasticity 0.33 and a range of 700, a pull
  // to -60 gives -19.8 and one to 760 gives 719.8; without elastic edges both stop at the edge.
  auto follow = [&](double start, double delta, double max) {
    double pos = start + delta;
    if (pos < 0)
      pos = elastic_ ? pos * elasticity_ : 0;
    else if (pos > max)
      pos = elastic_ ? max + (pos - max) * elasticity_ : max;
    return pos;
  };
  double h = draggingH_ ? follow(startH_, touchStart_.x - p.x, maxH_) : hPos_;
  double v = draggingV_ ? follow(startV_, touchStart_.y - p.y, maxV_) : vPos_;
  setPositionsInternal(h, v);
}

// When `released` is false the speeds stay 0, so a dragged axis can still return to an edge or
// page but is not thrown.
void Scroller::endTracking(bool released) {
  const int id = touchId_;
  // Cleared before anything else, so handlers run from the code below see no tracked touch.
  touchId_ = -1;
  if (TouchClaims::exists()) {
    TouchClaims::getInstance().removeEventListener(TouchClaims::CHANGE, Listener::bind(this, &Scroller::onClaim));
    // Gives up only this scroller's own claim; one held by another object stays.
    if (TouchClaims::getInstance().getClaim(id) == this) TouchClaims::getInstance().removeClaim(id);
  }
  const bool wasH = draggingH_, wasV = draggingV_;
  draggingH_ = draggingV_ = false;
  if (!wasH && !wasV) {
    if (scrolling_) finishScrolling();
    return;
  }
  double vx = 0, vy = 0;
  bool atRest = false;
  if (!samples_.empty()) {
    // Walks back to when the finger reached its last place. Samples at 0, 10 and 30 ms, the last
    // two at the same spot, mean 20 ms of rest and so no throw.
    size_t still = samples_.size() - 1;  // the first sample of the finger's last place
    const Sample& last = samples_.back();
    while (still > 0 && samples_[still - 1].x == last.x && samples_[still - 1].y == last.y) --still;
    atRest = last.ms - samples_[still].ms >= kRestMs;
  }
  if (released && !atRest && samples_.size() >= 2) {
    const Sample& last = samples_.back();
    const Sample* first = &samples_.front();
    // Samples are in time order, so the first one inside the window is the oldest that counts.
    for (const auto& s : samples_)
      if (last.ms - s.ms <= kVelocityWindowMs) {
        first = &s;
        break;
      }
    const double dt = static_cast<double>(last.ms - first->ms);
    // Samples from the same millisecond leave the speed at 0 instead of dividing by zero. A finger
    // moving 30 px to the left in 50 ms gives vx = 0.6, towards higher positions.
    if (dt > 0) {
      // Content moves against the finger.
      vx = -(last.x - first->x) / dt;
      vy = -(last.y - first->y) / dt;
    }
  }
  if (wasH) throwAxis(true, vx);
  if (wasV) throwAxis(false, vy);
  // throwAxis may start nothing, as when a slow release leaves the content within its edges; the
  // scroll then ends here.
  if (!isAnimating()) completeScrolling();
}

void Scroller::onClaim(Event& e) {
  const int* id = e.dataAs<int>();
  // Events about other touches, and this scroller's own claim, are passed over.
  if (!id || *id != touchId_ || !TouchClaims::getInstance().isClaimedByOther(touchId_, this)) return;
  endTracking(false);
}

void Scroller::onRemovedFromStage(Event&) {
  if (touchId_ >= 0) {
    draggingH_ = draggingV_ = false;
    endTracking(false);
  }
  // Comes after endTracking, which may have started a move back to an edge or page.
  stopAnimation();
  if (scrolling_) {
    // With the animation gone nothing would bring the content back, so it is put inside the edges
    // in one step.
    hPos_ = std::clamp(hPos_, 0.0, maxH_);
    vPos_ = std::clamp(vPos_, 0.0, maxV_);
    invalidate(INVALIDATION_FLAG_SCROLL);
    completeScrolling();
  }
}

// --- throwing and animation ----------------------------------------------------------------------------------

void Scroller::startScrolling() {
  scrolling_ = true;
  invalidate(INVALIDATION_FLAG_SCROLL);  // floating bars show
  dispatchEventWith(SCROLL_START);
}

void Scroller::completeScrolling() {
  // Several paths can reach this for one scroll; the flag lets scrollComplete out once. It is
  // cleared before the event, so handlers find isScrolling() false.
  if (!scrolling_) return;
  scrolling_ = false;
  invalidate(INVALIDATION_FLAG_SCROLL);
  dispatchEventWith(SCROLL_COMPLETE);
}

// Chooses where a released axis goes: to a page if snapping, else back from beyond an edge, else
// on a free throw. Velocity is in px per ms, positive towards higher positions.
void Scroller::throwAxis(bool horizontal, double velocity) {
  const double pos = horizontal ? hPos_ : vPos_;
  const double max = horizontal ? maxH_ : maxV_;
  if (snapToPages_) {
    const double page = horizontal ? pageWidth() : pageHeight();
    if (page > 0) {
      const double cur = pos / page;
      int idx;
      // With pages of 300 and position 390, `cur` is 1.3: a speed of 0.5 goes to page 2, -0.5 to
      // page 1, and a slow release to the nearest, page 1.
      if (std::abs(velocity) >= minPageVelocity_)
        idx = velocity > 0 ? int(std::floor(cur)) + 1 : int(std::ceil(cur)) - 1;
      else
        idx = int(std::lround(cur));
      idx = std::clamp(idx, 0, pageCount(max, page) - 1);
      // A last page that is only partly filled stops at the range: with 650 and pages of 300, page
      // 3 stands at 650, not 900.
      const double target = std::min(idx * page, max);
      if (target != pos) animateAxis(horizontal, target, pageThrow_, false);
      return;
    }
  }
  if (pos < 0 || pos > max) {
    animateAxis(horizontal, std::clamp(pos, 0.0, max), elasticSnap_, false);
    return;
  }
  if (std::abs(velocity) < kMinThrowVelocity) return;
  const double lnRate = std::log(decel_);
  // The time until the speed has fallen to kMinThrowVelocity. At a rate of 0.998, a release at 1
  // px per ms runs for about 1954 ms and covers about 490 px.
  double duration = std::min(kMaxThrowMs, std::log(kMinThrowVelocity / std::abs(velocity)) / lnRate);
  // Distance covered while the speed falls for `duration` ms.
  double distance = velocity * (std::pow(decel_, duration) - 1) / lnRate;
  double target = pos + distance;
  if (target < 0 || target > max) {
    const double edge = target < 0 ? 0 : max;
    // With throwElasticity_ at 0.05, a throw that would end 200 px past an edge goes 10 px past
    // it, and onAxisDone then brings it back.
    target = elastic_ ? edge + (target - edge) * throwElasticity_ : edge;
  }
  if (target == pos) return;
  animateAxis(horizontal, target, duration / 1000, true);
}

void Scroller::animateAxis(bool horizontal, double to, double seconds, bool decelerate) {
  // A running animation is reused, so the second axis joins without disturbing the first. An axis
  // already moving starts anew from where it stands.
  if (!anim_ || anim_->finished) {
    if (anim_) Juggler::main().remove(anim_.get());
    anim_ = std::make_shared<Animation>(this, std::weak_ptr<bool>(alive_));
    Juggler::main().add(anim_);
  }
  Animation::Axis& a = horizontal ? anim_->h : anim_->v;
  a.active = true;
  a.from = horizontal ? hPos_ : vPos_;
  a.to = to;
  a.durationMs = seconds * 1000;
  a.elapsedMs = 0;
  a.decelerate = decelerate;
  // Copied, so a new deceleration rate set during a throw does not bend its curve.
  a.rate = decel_;
  if (!scrolling_) startScrolling();
  // With no duration the axis jumps now instead of waiting for the juggler. It is marked inactive
  // first, so onAxisDone does not take it for one still moving.
  if (seconds <= 0) {
    a.active = false;
    internalSet_ = true;
    if (horizontal)
      setPositionsInternal(to, vPos_);
    else
      setPositionsInternal(hPos_, to);
    internalSet_ = false;
    onAxisDone(horizontal);
  }
}

void Scroller::onAxisDone(bool horizontal) {
  const double pos = horizontal ? hPos_ : vPos_;
  const double max = horizontal ? maxH_ : maxV_;
  // An animated scrollToPosition aimed outside the range comes back this way too.
  if (pos < 0 || pos > max) {
    // A throw past an elastic edge comes back.
    animateAxis(horizontal, std::clamp(pos, 0.0, max), elasticSnap_, false);
    return;
  }
  // The other axis is still moving, and its own end will complete the scroll.
  if (anim_ && (anim_->h.active || anim_->v.active)) return;
  if (!isDragging()) completeScrolling();
}

bool Scroller::isAnimating() const { return anim_ && !anim_->finished && (anim_->h.active || anim_->v.active); }

void Scroller::stopAnimation() {
  if (!anim_) return;
  // This may be called by a scroll handler in the middle of advanceTime, which holds its own
  // reference to the animation, so the reset below does not destroy it there.
  anim_->finished = true;
  anim_->h.active = anim_->v.active = false;
  Juggler::main().remove(anim_.get());
  anim_.reset();
}

void Scroller::finishScrolling() {
  stopAnimation();
  double h = hPos_, v = vPos_;
  // A zero speed makes throwAxis pick the nearest page. Without snapping, only an axis past its
  // edge moves; if nothing starts, the scroll completes at once.
  if (h < 0 || h > maxH_ || v < 0 || v > maxV_ || snapToPages_) {
    if (snapToPages_) {
      throwAxis(true, 0);
      throwAxis(false, 0);
    } else {
      if (h < 0 || h > maxH_) animateAxis(true, std::clamp(h, 0.0, maxH_), elasticSnap_, false);
      if (v < 0 || v > maxV_) animateAxis(false, std::clamp(v, 0.0, maxV_), elasticSnap_, false);
    }
  }
  if (!isAnimating()) completeScrolling();
}

void Scroller::stopScrolling() {
  if (touchId_ >= 0) {
    draggingH_ = draggingV_ = false;
    endTracking(false);
  }
  // Does the work when no touch is tracked, as during a throw.
  finishScrolling();
}

void Scroller::scrollToPosition(double h, double v, double seconds) {
  // NaN is replaced first, so the check below refuses only infinities.
  if (std::isnan(h)) h = hPos_;
  if (std::isnan(v)) v = vPos_;
  if (!std::isfinite(h) || !std::isfinite(v)) {
    log::warn("controls: scroll to ({}, {}) ignored", h, v);
    return;
  }
  // The negated test also makes a NaN duration jump. The position may lie outside the range until
  // the next validation clamps it.
  if (!(seconds > 0)) {
    stopAnimation();
    setPositionsInternal(h, v);
    return;
  }
  stopAnimation();
  // An axis already at its target gets no animation, so if neither has to move, no scrollStart is
  // raised.
  if (h != hPos_) animateAxis(true, h, seconds, false);
  if (v != vPos_) animateAxis(false, v, seconds, false);
}

void Scroller::scrollToPageIndex(int h, int v, double seconds) {
  if (seconds < 0) seconds = pageThrow_;
  // Uses the page size and range of the last layout; before the first one both may be 0, and a
  // page index then leads to 0. An index past the end means the last page.
  const double th = h < 0 ? hPos_ : std::min(std::clamp(h, 0, horizontalPageCount() - 1) * pageWidth(), maxH_);
  const double tv = v < 0 ? vPos_ : std::min(std::clamp(v, 0, verticalPageCount() - 1) * pageHeight(), maxV_);
  scrollToPosition(th, tv, seconds);
}

void Scroller::dispose() {
  // A running animation would go on moving the disposed control, so it is stopped before the base
  // class disposes.
  stopAnimation();
  if (touchId_ >= 0) {
    draggingH_ = draggingV_ = false;
    touchId_ = -1;
  }
  Control::dispose();
}

}  // namespace platform
