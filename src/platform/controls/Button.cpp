/*
 * Turns touches into taps and long presses, and shows the skin, icon and label format that fit the
 * button's state. Setters store values and invalidate; the next draw picks the looks through a
 * fallback chain, then measures and places them. One touch is followed at a time by its id:
 * onTouch takes it, and cancelTouch lets it go when it ends, is claimed elsewhere, or the button
 * is disabled, removed or disposed. State changes go through setState, which asks for a redraw.
 * Toggle buttons reuse this by overriding trigger and selectedLook.
 */
#include "platform/controls/Button.h"

#include <algorithm>
#include <initializer_list>
#include <set>

#include "platform/controls/TouchClaims.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"

namespace platform {

Button::Button() {
  addEventListener(TouchEvent::TOUCH, Listener::bind(this, &Button::onTouch));
  addEventListener(DisplayEvents::REMOVED_FROM_STAGE, Listener::bind(this, &Button::onRemovedFromStage));
}

Button::~Button() {
  // The claims listener is bound to this button but kept outside it, so it must not outlive the
  // button. The exists() check keeps a late destructor from creating the claims object just to
  // leave it.
  if (TouchClaims::exists())
    TouchClaims::getInstance().removeEventListener(TouchClaims::CHANGE, Listener::bind(this, &Button::onClaim));
}

void Button::setLabel(std::string text) {
  if (label_ == text) return;
  label_ = std::move(text);
  invalidate(INVALIDATION_FLAG_DATA);
}

void Button::setLook(LookMap& map, Look look, DisplayObjectPtr obj) {
  auto it = map.find(look);
  if (it != map.end() && it->second == obj) return;
  if (it != map.end() && it->second) {
    DisplayObjectPtr old = it->second;
    map.erase(it);
    // Still used for another look: keep it.
    bool used = false;
    for (auto& [k, v] : map)
      if (v == old) used = true;
    // One object may serve several looks, such as Default and Up. It leaves the button, and its
    // measured size is forgotten, only when no other entry of this map holds it.
    if (!used) {
      if (old->parent() == this) removeChild(old.get());
      originalSizes_.erase(old.get());
      if (currentSkin_ == old) currentSkin_.reset();
      if (currentIcon_ == old) currentIcon_.reset();
    }
  }
  if (obj) {
    // The size is taken once, before layout stretches the object to the button. Measuring again
    // for a second look would record the stretched size as the natural one.
    if (!originalSizes_.count(obj.get())) originalSizes_[obj.get()] = {obj->width(), obj->height()};
    map[look] = std::move(obj);
  } else {
    map.erase(look);
  }
  invalidate(&map == &skins_ ? INVALIDATION_FLAG_SKIN : INVALIDATION_FLAG_STYLES);
}

DisplayObjectPtr Button::lookOf(const LookMap& map, Look look) const {
  auto it = map.find(look);
  return it == map.end() ? nullptr : it->second;
}

void Button::setFormat(Look look, const TextFormat& f) {
  formats_[look] = f;
  invalidate(INVALIDATION_FLAG_STYLES);
}

namespace {

// Returns the entry of the first look in the order that the map has, or nullopt when it has none
// of them.
template <class Map, class Look>
auto pick(const Map& map, std::initializer_list<Look> order) -> std::optional<typename Map::mapped_type> {
  for (Look l : order) {
    auto it = map.find(l);
    if (it != map.end()) return it->second;
  }
  return std::nullopt;
}

// Shared by skins, icons and formats. A selected button tries its selected looks before the plain
// ones: with only DefaultSelected and Down set, a selected button held down shows DefaultSelected.
// Hover also tries the Up looks, while Down and Disabled go straight to the defaults.
template <class Map, class Look>
auto lookOrder(const Map& map, ButtonState state, bool selected) {
  using L = Look;
  if (selected) {
    switch (state) {
      case ButtonState::Up:
        return pick(map, {L::SelectedUp, L::DefaultSelected, L::Up, L::Default});
      case ButtonState::Down:
        return pick(map, {L::SelectedDown, L::DefaultSelected, L::Down, L::Default});
      case ButtonState::Hover:
        return pick(map, {L::SelectedHover, L::SelectedUp, L::DefaultSelected, L::Hover, L::Up, L::Default});
      case ButtonState::Disabled:
        return pick(map, {L::SelectedDisabled, L::DefaultSelected, L::Disabled, L::Default});
    }
  }
  switch (state) {
    case ButtonState::Up:
      return pick(map, {L::Up, L::Default});
    case ButtonState::Down:
      return pick(map, {L::Down, L::Default});
    case ButtonState::Hover:
      return pick(map, {L::Hover, L::Up, L::Default});
    case ButtonState::Disabled:
      return pick(map, {L::Disabled, L::Default});
  }
  return pick(map, {L::Default});
}

}  // namespace

DisplayObjectPtr Button::chooseLook(const LookMap& map) const {
  auto v = lookOrder<LookMap, Look>(map, state_, selectedLook());
  return v ? *v : nullptr;
}

std::optional<TextFormat> Button::chooseFormat() const {
  return lookOrder<std::map<Look, TextFormat>, Look>(formats_, state_, selectedLook());
}

void Button::setIconPosition(IconPosition p) {
  iconPosition_ = p;
  invalidate(INVALIDATION_FLAG_STYLES);
}
void Button::setGap(double g) {
  gap_ = g;
  invalidate(INVALIDATION_FLAG_STYLES);
}
void Button::setLabelOffset(double x, double y) {
  labelOffsetX_ = x;
  labelOffsetY_ = y;
  invalidate(INVALIDATION_FLAG_STYLES);
}
void Button::setPadding(double all) { setPaddings(all, all, all, all); }
void Button::setPaddings(double top, double right, double bottom, double left) {
  padTop_ = top;
  padRight_ = right;
  padBottom_ = bottom;
  padLeft_ = left;
  invalidate(INVALIDATION_FLAG_STYLES);
}
void Button::setHorizontalAlign(HAlign a) {
  hAlign_ = a;
  invalidate(INVALIDATION_FLAG_STYLES);
}
void Button::setVerticalAlign(VAlign a) {
  vAlign_ = a;
  invalidate(INVALIDATION_FLAG_STYLES);
}
void Button::setLongPressDuration(double seconds) {
  // Written as a negated comparison so that NaN is refused along with negative values. Zero is
  // accepted and fires on the first frame of the press.
  if (!(seconds >= 0)) {
    log::warn("controls: long-press duration {} ignored", seconds);
    return;
  }
  longPressDuration_ = seconds;
}

void Button::setState(ButtonState s) {
  if (state_ == s) return;
  state_ = s;
  invalidate(INVALIDATION_FLAG_STATE);
}

void Button::setIsEnabled(bool enabled) {
  if (enabled == isEnabled()) return;
  // The base is updated first because cancelTouch reads isEnabled() to choose the state it leaves
  // behind. With no touch held cancelTouch returns at once, so the state is set below as well.
  Control::setIsEnabled(enabled);
  if (!enabled) cancelTouch();
  setState(enabled ? ButtonState::Up : ButtonState::Disabled);
}

void Button::initialize() {
  labelField_ = std::make_shared<TextField>(0, 0);
  labelField_->setAutoSize(TextFieldAutoSize::BothDirections);
  labelField_->setWordWrap(false);
  labelField_->setTouchable(false);
}

// Swaps only what differs from the last draw. The skin goes to index 0 and the icon just above it,
// or to 0 when there is no skin. The parent checks leave alone an object that has meanwhile been
// put under another parent.
void Button::refreshLook() {
  DisplayObjectPtr skin = chooseLook(skins_);
  if (skin != currentSkin_) {
    if (currentSkin_ && currentSkin_->parent() == this) removeChild(currentSkin_.get());
    currentSkin_ = skin;
    if (skin) addChildAt(skin, 0);
  }
  DisplayObjectPtr icon = chooseLook(icons_);
  if (icon != currentIcon_) {
    if (currentIcon_ && currentIcon_->parent() == this) removeChild(currentIcon_.get());
    currentIcon_ = icon;
    if (icon) addChildAt(icon, currentSkin_ ? 1 : 0);
  }
  if (labelField_) {
    if (auto f = chooseFormat()) {
      if (!(labelField_->format() == *f)) labelField_->setFormat(*f);
    }
    if (labelField_->text() != label_) labelField_->setText(label_);
    // An empty label takes its field off the button altogether, which is why dispose has to handle
    // a field that is not a child.
    if (label_.empty()) {
      if (labelField_->parent() == this) removeChild(labelField_.get());
    } else {
      addChild(labelField_);
    }
  }
}

void Button::draw() {
  // Looks come first: the layout measures the skin, icon and label chosen here.
  refreshLook();
  layoutContent();
}

// Measures the content, proposes a size, then places everything in the size actually granted. With
// a 20 wide icon on the left, gap 5, a label 80 wide and side paddings of 10, the content is 105
// and the proposed width 125, or the skin's own width if that is larger.
void Button::layoutContent() {
  const bool hasLabel = labelField_ && !label_.empty();
  const double fullW = hasLabel ? labelField_->boxWidth() : 0, fullH = hasLabel ? labelField_->boxHeight() : 0;
  double lw = fullW, lh = fullH;
  const double iw = currentIcon_ ? currentIcon_->width() : 0, ih = currentIcon_ ? currentIcon_->height() : 0;
  const bool both = hasLabel && currentIcon_;
  const bool sideways = iconPosition_ == IconPosition::Left || iconPosition_ == IconPosition::Right;
  double cw = 0, ch = 0;
  auto measure = [&] {
    if (sideways) {
      cw = iw + lw + (both ? gap_ : 0);
      ch = std::max(iw > 0 ? ih : 0, lh);
    } else {
      cw = std::max(iw, lw);
      ch = ih + lh + (both ? gap_ : 0);
    }
  };
  measure();
  double sw = 0, sh = 0;
  if (currentSkin_) {
    // Uses the size noted in setLook, not the current one, which an earlier layout has stretched;
    // otherwise a button could grow but not shrink back.
    auto it = originalSizes_.find(currentSkin_.get());
    if (it != originalSizes_.end()) std::tie(sw, sh) = it->second;
  }
  setSizeInternal(std::max(sw, cw + padLeft_ + padRight_), std::max(sh, ch + padTop_ + padBottom_), false);
  const double w = actualWidth(), h = actualHeight();
  // A button of a set width (a tab of its bar) shows a label too wide for it smaller, so that the label stays on
  // the button instead of running over its edges.
  double k = 1;
  if (hasLabel && fullW > 0) {
    const double roomW = w - padLeft_ - padRight_ - (both && sideways ? iw + gap_ : 0);
    // In the example above, a set width of 100 leaves 100 - 20 - 25 = 55 for the label, so k is 55
    // / 80 = 0.6875 and the content is measured again as 80. With no room left the scale stays 1,
    // since zero or a negative scale would make no sense.
    if (roomW > 0 && roomW < fullW) {
      k = roomW / fullW;
      lw = fullW * k;
      lh = fullH * k;
      measure();
    }
  }
  // Also brings the scale back to 1 once the label fits again.
  if (hasLabel && labelField_->scaleX() != k) labelField_->setScale(k);
  if (currentSkin_) {
    currentSkin_->setPosition(0, 0);
    resizeSkin(*currentSkin_, w, h);
  }
  // The content block inside the paddings.
  const double innerW = w - padLeft_ - padRight_, innerH = h - padTop_ - padBottom_;
  // Content larger than the inner area gives a negative shift when centred, so it overflows both
  // sides equally.
  double bx = padLeft_, by = padTop_;
  if (hAlign_ == HAlign::Center)
    bx += (innerW - cw) / 2;
  else if (hAlign_ == HAlign::Right)
    bx += innerW - cw;
  if (vAlign_ == VAlign::Center)
    by += (innerH - ch) / 2;
  else if (vAlign_ == VAlign::Bottom)
    by += innerH - ch;

  // Icon and label follow each other along one axis and are centred on the other: an icon 20 high
  // beside a label 30 high starts 5 lower. The gap counts only when both are there.
  double ix = bx, iy = by, lx = bx, ly = by;
  switch (iconPosition_) {
    case IconPosition::Left:
      ix = bx;
      lx = bx + iw + (both ? gap_ : 0);
      iy = by + (ch - ih) / 2;
      ly = by + (ch - lh) / 2;
      break;
    case IconPosition::Right:
      lx = bx;
      ix = bx + lw + (both ? gap_ : 0);
      iy = by + (ch - ih) / 2;
      ly = by + (ch - lh) / 2;
      break;
    case IconPosition::Top:
      iy = by;
      ly = by + ih + (both ? gap_ : 0);
      ix = bx + (cw - iw) / 2;
      lx = bx + (cw - lw) / 2;
      break;
    case IconPosition::Bottom:
      ly = by;
      iy = by + lh + (both ? gap_ : 0);
      ix = bx + (cw - iw) / 2;
      lx = bx + (cw - lw) / 2;
      break;
  }
  if (currentIcon_) currentIcon_->setPosition(ix, iy);
  // The offset is added after measuring, so it moves the label without changing the button's size
  // or the icon's place.
  if (hasLabel) labelField_->setPosition(lx + labelOffsetX_, ly + labelOffsetY_);
}

// --- touches -------------------------------------------------------------------------------------------------

DisplayObject* Button::hitTest(Point local) {
  DisplayObject* hit = Control::hitTest(local);
  return hit ? this : nullptr;
}

// Asks the whole stage what lies under the finger instead of comparing bounds, so a point covered
// by something else counts as outside. Off the stage, everything is outside.
bool Button::isInside(const Touch& t) const {
  Stage* s = stage();
  if (!s) return false;
  DisplayObject* hit = s->hitTest(s->globalToLocal({t.globalX, t.globalY}));
  return hit && contains(hit);
}

void Button::onTouch(Event& e) {
  auto& te = static_cast<TouchEvent&>(e);
  if (!isEnabled()) return;
  // While a touch is held, other fingers and hovering are ignored. Sliding off shows Up and
  // sliding back shows Down again; what counts for a tap is where the touch ends.
  if (touchId_ >= 0) {
    const Touch* t = te.getTouch(this, std::nullopt, touchId_);
    if (!t) return;
    if (t->phase == TouchPhase::Moved) {
      setState(isInside(*t) ? ButtonState::Down : ButtonState::Up);
    } else if (t->phase == TouchPhase::Ended) {
      const bool inside = isInside(*t);
      const bool fired = longPressFired_;
      // The touch is let go before trigger runs, so a listener that disables, removes or disposes
      // the button finds no press in progress. Nothing here uses the button after trigger.
      cancelTouch();
      if (inside && !fired) trigger();
    }
    return;
  }
  if (const Touch* t = te.getTouch(this, TouchPhase::Began)) {
    touchId_ = t->id;
    longPressFired_ = false;
    pressStartMs_ = App::instance().now();
    TouchClaims::getInstance().addEventListener(TouchClaims::CHANGE, Listener::bind(this, &Button::onClaim));
    // Checked at the start of the press, so enabling long press in the middle of one takes effect
    // from the next.
    if (longPressEnabled_) addEventListener(DisplayEvents::ENTER_FRAME, Listener::bind(this, &Button::onEnterFrame));
    setState(ButtonState::Down);
    return;
  }
  if (te.getTouch(this, TouchPhase::Hover))
    setState(ButtonState::Hover);
  else if (state_ == ButtonState::Hover)
    setState(ButtonState::Up);
}

void Button::onClaim(Event& e) {
  const int* id = e.dataAs<int>();
  // Claims of other touches, and a claim made by this button itself, leave the press alone.
  if (id && *id == touchId_ && TouchClaims::getInstance().isClaimedByOther(touchId_, this)) cancelTouch();
}

void Button::onEnterFrame(Event&) {
  if (touchId_ < 0 || longPressFired_) return;
  // The duration is in seconds and the clock in milliseconds: 0.5 becomes 500. Time runs from the
  // start of the press and is not restarted when the finger leaves, so a finger back after 500 ms
  // fires on the next frame.
  if (App::instance().now() - pressStartMs_ < static_cast<int64_t>(longPressDuration_ * 1000)) return;
  if (state_ != ButtonState::Down) return;  // the finger is off the button
  // Set before the event goes out; it keeps the end of this touch from triggering a tap. The
  // button stays held until then.
  longPressFired_ = true;
  removeEventListener(DisplayEvents::ENTER_FRAME, Listener::bind(this, &Button::onEnterFrame));
  dispatchEventWith(LONG_PRESS);
}

void Button::cancelTouch() {
  if (touchId_ < 0) return;
  // Cleared before anything else, so a nested or repeated call returns at once.
  touchId_ = -1;
  removeEventListener(DisplayEvents::ENTER_FRAME, Listener::bind(this, &Button::onEnterFrame));
  if (TouchClaims::exists())
    TouchClaims::getInstance().removeEventListener(TouchClaims::CHANGE, Listener::bind(this, &Button::onClaim));
  setState(isEnabled() ? ButtonState::Up : ButtonState::Disabled);
}

void Button::onRemovedFromStage(Event&) { cancelTouch(); }

void Button::trigger() { dispatchEventWith(TRIGGERED); }

void Button::dispose() {
  cancelTouch();
  // Skins and icons not shown now are not children; they are ours all the same.
  std::set<DisplayObject*> spare;
  for (auto* map : {&skins_, &icons_})
    for (auto& [k, v] : *map)
      if (v && v->parent() != this) spare.insert(v.get());
  for (auto* o : spare) o->dispose();
  skins_.clear();
  icons_.clear();
  if (labelField_ && labelField_->parent() != this) labelField_->dispose();
  Control::dispose();
}

// --- ToggleButton --------------------------------------------------------------------------------------------

ToggleButton::ToggleButton() = default;

void ToggleButton::setIsSelected(bool selected) {
  if (selected_ == selected) return;
  // Stored before the event, so listeners read the new value from isSelected().
  selected_ = selected;
  invalidate(INVALIDATION_FLAG_SELECTED);
  dispatchEventWith(DisplayEvents::CHANGE);
}

void ToggleButton::trigger() {
  // Toggling first means "change" comes before "triggered", and a listener of the latter sees the
  // new selection. With toggling off, a tap only triggers.
  if (isToggle_) toggleOnTap();
  Button::trigger();
}

Check::Check() {
  // Box and label answer as one.
  setQuickHitAreaEnabled(true);
  // Keeps the box at the left edge when the check is wider than its content.
  setHorizontalAlign(HAlign::Left);
  setIconPosition(IconPosition::Left);
}

}  // namespace platform
