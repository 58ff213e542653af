/*
 * Shows content in a pop-up beside an origin object, with an arrow towards it, and closes it on
 * outside touches or keys. show() builds the callout and hands it to the pop-up manager; arriving
 * on the stage connects the listeners and the back key, and leaving it disconnects them. A frame
 * listener arms outside touches and follows a moving origin. However the callout goes, closed_ and
 * closing_ keep the close event to one per showing. draw() picks the side, then computes size and
 * position in stage coordinates.
 */
#include "platform/controls/Callout.h"

#include <algorithm>

#include "platform/controls/BackKeys.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {
// A static inside a function is made on first use, so the factory can be set or read during
// start-up whatever the order of initialisation. It is empty until one is set.
PopUpManager::OverlayFactory& defaultOverlay() {
  static PopUpManager::OverlayFactory f;
  return f;
}
}  // namespace

void Callout::setDefaultOverlayFactory(PopUpManager::OverlayFactory f) { defaultOverlay() = std::move(f); }

std::shared_ptr<Callout> Callout::show(DisplayObjectPtr content, DisplayObjectPtr origin, CalloutDirection direction,
                                       bool isModal, CalloutFactory factory,
                                       PopUpManager::OverlayFactory overlayFactory) {
  // An empty factory, or one that returns null, gives a plain callout.
  std::shared_ptr<Callout> c = factory ? factory() : nullptr;
  if (!c) c = std::make_shared<Callout>();
  c->setContent(std::move(content));
  c->setOrigin(origin);
  c->setDirection(direction);
  if (!origin || !origin->stage()) log::warn("controls: callout origin is not on the stage; shown at the centre");
  PopUpManager::getInstance().addPopUp(c, isModal, false, overlayFactory ? overlayFactory : defaultOverlay());
  // Validated once it has been added, so the caller gets a callout already sized and placed.
  c->validate();
  return c;
}

Callout::Callout() {
  addEventListener(DisplayEvents::ADDED_TO_STAGE, Listener::bind(this, &Callout::onAddedToStage));
  addEventListener(DisplayEvents::REMOVED_FROM_STAGE, Listener::bind(this, &Callout::onRemovedFromStage));
}

Callout::~Callout() {
  // The closer captures this callout, so its entry must not outlive it. The listeners below are
  // still there only if the callout goes without having left the stage.
  BackKeys::remove(backToken_);
  if (listened_) {
    listened_->removeEventListener(TouchEvent::TOUCH, Listener::bind(this, &Callout::stageTouch));
    listened_->removeEventListener(KeyboardEvent::KEY_DOWN, Listener::bind(this, &Callout::stageKey));
  }
}

void Callout::setContent(DisplayObjectPtr content) {
  if (content_ == content) return;
  // Replaced content is only taken off and remains the caller's, whereas a replaced background or
  // arrow is disposed.
  if (content_ && content_->parent() == this) removeChild(content_.get());
  content_ = std::move(content);
  if (content_) addChild(content_);
  invalidate(INVALIDATION_FLAG_DATA);
}

void Callout::setOrigin(const DisplayObjectPtr& origin) {
  origin_ = origin;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Callout::setDirection(CalloutDirection d) {
  direction_ = d;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Callout::setBackgroundSkin(DisplayObjectPtr skin) {
  if (background_ == skin) return;
  if (background_) background_->removeFromParent(true);
  background_ = std::move(skin);
  if (background_) {
    // The natural size is noted before draw stretches the skin; it is the least size of the
    // callout's body.
    sizes_[background_.get()] = {background_->width(), background_->height()};
    addChildAt(background_, 0);
  }
  invalidate(INVALIDATION_FLAG_SKIN);
}

void Callout::setArrow(DisplayObjectPtr& slot, DisplayObjectPtr skin) {
  if (slot == skin) return;
  if (slot) slot->removeFromParent(true);
  slot = std::move(skin);
  if (slot) {
    // Arrows stay hidden until draw shows the one for the chosen side. They go directly above the
    // background, or to the bottom when there is none.
    slot->setVisible(false);
    addChildAt(slot, background_ ? 1 : 0);
  }
  invalidate(INVALIDATION_FLAG_SKIN);
}

void Callout::setPaddings(double top, double right, double bottom, double left) {
  padTop_ = top;
  padRight_ = right;
  padBottom_ = bottom;
  padLeft_ = left;
  invalidate(INVALIDATION_FLAG_SIZE);
}

// --- life ----------------------------------------------------------------------------------------------------

void Callout::onAddedToStage(Event&) {
  // Starts over for each showing, so a callout closed without being disposed can be shown again.
  ready_ = false;
  closed_ = false;
  openingTouches_.clear();
  // Fingers already down, such as the one whose press opened the callout, are remembered so that
  // lifting them does not close it at once.
  if (DisplayRuntime* rt = DisplayRuntime::current())
    for (auto& t : rt->touchProcessor().currentTouches())
      if (t->phase != TouchPhase::Ended && t->phase != TouchPhase::Hover) openingTouches_.insert(t->id);
  listened_ = stage();
  if (listened_) {
    listened_->addEventListener(TouchEvent::TOUCH, Listener::bind(this, &Callout::stageTouch));
    listened_->addEventListener(KeyboardEvent::KEY_DOWN, Listener::bind(this, &Callout::stageKey));
  }
  addEventListener(DisplayEvents::ENTER_FRAME, Listener::bind(this, &Callout::onEnterFrame));
  // The back key closes what opened last: a callout over a dialog goes first, and the dialog stays.
  BackKeys::remove(backToken_);
  backToken_ = 0;
  // Only a callout that lists the back key among its close keys registers for it. Dropping the old
  // token first keeps it to one entry, which becomes the newest.
  if (std::find(closeKeys_.begin(), closeKeys_.end(), Keyboard::BACK) != closeKeys_.end())
    backToken_ = BackKeys::add([this] {
      // The entry has already been taken off when the closer runs, so the token is stale.
      backToken_ = 0;
      if (!closed_) close(disposeOnSelfClose_);
    });
}

void Callout::onRemovedFromStage(Event&) {
  BackKeys::remove(backToken_);
  backToken_ = 0;
  if (listened_) {
    listened_->removeEventListener(TouchEvent::TOUCH, Listener::bind(this, &Callout::stageTouch));
    listened_->removeEventListener(KeyboardEvent::KEY_DOWN, Listener::bind(this, &Callout::stageKey));
    listened_ = nullptr;
  }
  removeEventListener(DisplayEvents::ENTER_FRAME, Listener::bind(this, &Callout::onEnterFrame));
  // During close() the closing_ flag is set and close() raises the event itself, after the
  // removal. This branch raises it for a removal from outside, and does not dispose.
  if (!closed_ && !closing_) {
    // Taken off by someone else: still a close.
    closed_ = true;
    dispatchEventWith(CLOSE);
  }
}

void Callout::onEnterFrame(Event&) {
  // Stage touches count only from the first frame on, so the touch event in which the callout
  // opened cannot close it.
  ready_ = true;
  Rectangle o = originBounds();
  // Lays out again when the origin has moved, changed size or left the stage since the last draw.
  if (!(o == lastOrigin_)) invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Callout::close(bool dispose) {
  if (closed_ || closing_) {
    // A callout closed earlier without disposing can still be disposed by a later close(true); the
    // event is not raised again.
    if (dispose && !isDisposed()) this->dispose();
    return;
  }
  closing_ = true;
  // Removal may drop the last outside reference, so this one keeps the callout alive to the end of
  // the method.
  auto keep = handle();
  if (PopUpManager::exists() && PopUpManager::getInstance().isPopUp(this))
    PopUpManager::getInstance().removePopUp(this, false);
  else
    removeFromParent();
  closed_ = true;
  closing_ = false;
  // Raised after the removal but before disposal, so listeners can still read the content.
  dispatchEventWith(CLOSE);
  if (dispose) this->dispose();
}

void Callout::dispose() {
  if (isDisposed()) return;
  // Content the callout does not own is taken off first, or the base would dispose it along with
  // the other children.
  if (!disposeContent_ && content_ && content_->parent() == this) removeChild(content_.get());
  Control::dispose();
}

void Callout::stageTouch(Event& e) { onStageTouch(static_cast<TouchEvent&>(e)); }
void Callout::stageKey(Event& e) { onStageKey(static_cast<KeyboardEvent&>(e)); }

void Callout::onStageTouch(TouchEvent& e) {
  if (!ready_ || closed_) return;
  // A callout with another pop-up above it ignores stage touches, so a tap meant for the upper one
  // does not close both.
  if (PopUpManager::exists() && PopUpManager::getInstance().isPopUp(this) &&
      !PopUpManager::getInstance().isTopLevelPopUp(this))
    return;
  for (const auto& t : e.touches()) {
    if (openingTouches_.count(t->id)) {
      // The id is forgotten when its touch ends, so a later touch with the same id counts as a new
      // one.
      if (t->phase == TouchPhase::Ended) openingTouches_.erase(t->id);
      continue;
    }
    if (t->isTouching(this)) continue;
    if ((t->phase == TouchPhase::Began && closeBegan_) || (t->phase == TouchPhase::Ended && closeEnded_)) {
      close(disposeOnSelfClose_);
      // Stops at once, since the callout may just have been disposed.
      return;
    }
  }
}

void Callout::onStageKey(KeyboardEvent& e) {
  // A key that another listener has already answered is left alone, and preventDefault below marks
  // this one as answered, so one press does not close several things.
  if (closed_ || e.isDefaultPrevented()) return;
  if (std::find(closeKeys_.begin(), closeKeys_.end(), e.keyCode()) == closeKeys_.end()) return;
  if (PopUpManager::exists() && PopUpManager::getInstance().isPopUp(this) &&
      !PopUpManager::getInstance().isTopLevelPopUp(this))
    return;
  e.preventDefault();
  close(disposeOnSelfClose_);
}

// --- layout --------------------------------------------------------------------------------------------------

Rectangle Callout::originBounds() const {
  auto o = origin_.lock();
  Stage* s = o ? o->stage() : nullptr;
  // An origin that is gone or off the stage gives an empty rectangle at 0,0. Draw therefore tests
  // for the origin separately instead of trusting the bounds.
  if (!s) return {};
  return o->getBounds(s);
}

void Callout::draw() {
  Stage* s = stage();
  // Drawn off the stage, it measures against the current runtime's stage, or 960 by 640 when there
  // is none.
  if (!s) {
    DisplayRuntime* rt = DisplayRuntime::current();
    s = rt ? rt->stage().get() : nullptr;
  }
  const double sw = s ? s->stageWidth() : 960, sh = s ? s->stageHeight() : 640;
  double cw = 0, ch = 0;
  if (content_) {
    // A control among the content may have changes pending; validating it first makes the size
    // read below current.
    if (auto* c = dynamic_cast<Control*>(content_.get())) c->validate();
    cw = content_->width();
    ch = content_->height();
  }
  double minW = 0, minH = 0;
  if (background_) std::tie(minW, minH) = sizes_[background_.get()];
  const double bgW = std::max(cw + padLeft_ + padRight_, minW), bgH = std::max(ch + padTop_ + padBottom_, minH);

  // Arrows are named by the edge they sit on, directions by the side of the origin: a callout
  // below its origin carries the top arrow.
  auto arrowFor = [&](CalloutDirection d) -> DisplayObjectPtr {
    switch (d) {
      case CalloutDirection::Down:
        return topArrow_;
      case CalloutDirection::Up:
        return bottomArrow_;
      case CalloutDirection::Right:
        return leftArrow_;
      case CalloutDirection::Left:
        return rightArrow_;
      default:
        return nullptr;
    }
  };
  // The arrow adds length only along the direction. A 200 by 100 body with an arrow 20 wide and 10
  // high is 200 by 110 when below or above.
  auto sizeFor = [&](CalloutDirection d, double& w, double& h) {
    DisplayObjectPtr a = arrowFor(d);
    const double aw = a ? a->width() : 0, ah = a ? a->height() : 0;
    const bool vertical = d == CalloutDirection::Up || d == CalloutDirection::Down;
    w = vertical ? bgW : bgW + aw;
    h = vertical ? bgH + ah : bgH;
  };

  const Rectangle ob = originBounds();
  lastOrigin_ = ob;
  const bool hasOrigin = !origin_.expired() && origin_.lock()->stage();
  CalloutDirection d = direction_;
  if (d == CalloutDirection::Any) {
    const CalloutDirection order[] = {CalloutDirection::Down, CalloutDirection::Up, CalloutDirection::Right,
                                      CalloutDirection::Left};
    // In the same sequence as order[]. The first side that fits wins, even if a later one has more
    // room; if none fits, the roomiest does, the earlier one on a tie. With an origin from y 600
    // to 630 on a stage 640 high, a callout 110 high has 10 below and 600 above, so it goes up.
    const double room[] = {sh - ob.bottom(), ob.y, sw - ob.right(), ob.x};
    d = CalloutDirection::Down;
    double best = -1;
    bool fitted = false;
    for (int i = 0; i < 4 && !fitted; ++i) {
      double w, h;
      sizeFor(order[i], w, h);
      const bool vertical = i < 2;
      if ((vertical ? h : w) <= room[i]) {
        d = order[i];
        fitted = true;
      } else if (room[i] > best) {
        best = room[i];
        d = order[i];
      }
    }
  }
  // A side without room for the callout, while the opposite side has more, gives way to that side: a tip asked
  // above a figure at the top of the field opens below it instead of past the stage's edge.
  if (hasOrigin && d != CalloutDirection::Any && direction_ != CalloutDirection::Any) {
    auto opposite = [](CalloutDirection side) {
      switch (side) {
        case CalloutDirection::Up:
          return CalloutDirection::Down;
        case CalloutDirection::Down:
          return CalloutDirection::Up;
        case CalloutDirection::Left:
          return CalloutDirection::Right;
        default:
          return CalloutDirection::Left;
      }
    };
    auto room = [&](CalloutDirection side) {
      switch (side) {
        case CalloutDirection::Up:
          return ob.y;
        case CalloutDirection::Down:
          return sh - ob.bottom();
        case CalloutDirection::Left:
          return ob.x;
        default:
          return sw - ob.right();
      }
    };
    double w, h;
    sizeFor(d, w, h);
    const bool vertical = d == CalloutDirection::Up || d == CalloutDirection::Down;
    // Both tests are needed. A callout 110 high asked above an origin at y 40 turns down if more
    // than 40 is free below; with 300 above it stays, however much there is below.
    if ((vertical ? h : w) > room(d) && room(opposite(d)) > room(d)) d = opposite(d);
  }
  actual_ = d;
  double w, h;
  sizeFor(d, w, h);
  setSizeInternal(w, h, false);

  // Place the callout on the stage, kept inside it, then its parts inside the callout.
  double x, y;
  const double cx = ob.x + ob.width / 2, cy = ob.y + ob.height / 2;
  if (!hasOrigin) {
    x = (sw - w) / 2;
    y = (sh - h) / 2;
  } else if (d == CalloutDirection::Down || d == CalloutDirection::Up) {
    // The inner max pins a callout wider than the stage to the left edge and keeps the limits of
    // clamp in order, which it requires. For an origin centred at 30 and a width of 200, x would
    // be -70 and becomes 0.
    x = std::clamp(cx - w / 2, 0.0, std::max(0.0, sw - w));
    // Where neither side has room it stays on the stage, over its origin if it must.
    y = std::clamp(d == CalloutDirection::Down ? ob.bottom() : ob.y - h, 0.0, std::max(0.0, sh - h));
  } else {
    y = std::clamp(cy - h / 2, 0.0, std::max(0.0, sh - h));
    x = std::clamp(d == CalloutDirection::Right ? ob.right() : ob.x - w, 0.0, std::max(0.0, sw - w));
  }
  // The previous draw may have shown an arrow on another side.
  for (auto* a : {&topArrow_, &rightArrow_, &bottomArrow_, &leftArrow_})
    if (*a) (*a)->setVisible(false);
  DisplayObjectPtr arrow = hasOrigin ? arrowFor(d) : nullptr;
  const double aw = arrow ? arrow->width() : 0, ah = arrow ? arrow->height() : 0;
  // Offset of the body inside the callout. Only a top or left arrow pushes it along; the other two
  // sit past its far edge.
  double bx = 0, by = 0;
  if (arrow) {
    arrow->setVisible(true);
    switch (d) {
      case CalloutDirection::Down:
        by = ah;
        // The arrow aims at the origin's centre even where the callout was pushed back onto the
        // stage: with the centre at 30, x 0 and an arrow 20 wide it stands at 20. The clamp keeps
        // it within the callout's width.
        arrow->setPosition(std::clamp(cx - x - aw / 2, 0.0, std::max(0.0, w - aw)), 0);
        break;
      case CalloutDirection::Up:
        arrow->setPosition(std::clamp(cx - x - aw / 2, 0.0, std::max(0.0, w - aw)), bgH);
        break;
      case CalloutDirection::Right:
        bx = aw;
        arrow->setPosition(0, std::clamp(cy - y - ah / 2, 0.0, std::max(0.0, h - ah)));
        break;
      case CalloutDirection::Left:
        arrow->setPosition(bgW, std::clamp(cy - y - ah / 2, 0.0, std::max(0.0, h - ah)));
        break;
      default:
        break;
    }
  }
  if (background_) {
    background_->setPosition(bx, by);
    resizeSkin(*background_, bgW, bgH);
  }
  if (content_) content_->setPosition(bx + padLeft_, by + padTop_);
  if (DisplayObjectContainer* p = parent()) {
    // x and y are stage coordinates, so they are converted in case the parent is moved or scaled.
    Point local = p->globalToLocal({x, y});
    setPosition(local.x, local.y);
  } else {
    setPosition(x, y);
  }
}

}  // namespace platform
