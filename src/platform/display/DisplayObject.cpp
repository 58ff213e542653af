#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

double normalizeAngle(double a) {
  if (!std::isfinite(a)) return 0;
  a = std::fmod(a, 2 * M_PI);
  if (a < -M_PI) a += 2 * M_PI;
  if (a > M_PI) a -= 2 * M_PI;
  return a;
}

}  // namespace

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::addFrameListenersUp(int delta) {
  for (DisplayObject* o = this; o; o = o->parent_) o->frameListenersInTree_ += delta;
}

void DisplayObject::setParent(DisplayObjectContainer* p) {
  if (frameListenersInTree_ && parent_) parent_->addFrameListenersUp(-frameListenersInTree_);
  parent_ = p;
  if (frameListenersInTree_ && parent_) parent_->addFrameListenersUp(frameListenersInTree_);
}

void DisplayObject::listenersChanged(const std::string& type, bool present) {
  if (present == ownsFrameListener_ || type != DisplayEvents::ENTER_FRAME) return;
  ownsFrameListener_ = present;
  addFrameListenersUp(present ? 1 : -1);
}

void DisplayObject::setX(double v) {
  x_ = v;
  transformDirty_ = true;
}
void DisplayObject::setY(double v) {
  y_ = v;
  transformDirty_ = true;
}
void DisplayObject::setPosition(double x, double y) {
  x_ = x;
  y_ = y;
  transformDirty_ = true;
}
void DisplayObject::setPivotX(double v) {
  pivotX_ = v;
  transformDirty_ = true;
}
void DisplayObject::setPivotY(double v) {
  pivotY_ = v;
  transformDirty_ = true;
}
void DisplayObject::setScaleX(double v) {
  scaleX_ = v;
  transformDirty_ = true;
  updateVisibleArea();
}
void DisplayObject::setScaleY(double v) {
  scaleY_ = v;
  transformDirty_ = true;
  updateVisibleArea();
}
void DisplayObject::setScale(double v) {
  scaleX_ = scaleY_ = v;
  transformDirty_ = true;
  updateVisibleArea();
}
void DisplayObject::setSkewX(double v) {
  skewX_ = normalizeAngle(v);
  transformDirty_ = true;
}
void DisplayObject::setSkewY(double v) {
  skewY_ = normalizeAngle(v);
  transformDirty_ = true;
}
void DisplayObject::setRotation(double v) {
  rotation_ = normalizeAngle(v);
  transformDirty_ = true;
}
void DisplayObject::setAlpha(double v) {
  alpha_ = v > 0 ? (v > 1 ? 1 : v) : 0;  // NaN reads as 0
  updateVisibleArea();
}

void DisplayObject::rebuildMatrix() const {
  Matrix m;
  if (skewX_ == 0 && skewY_ == 0) {
    double cs = rotation_ == 0 ? 1 : std::cos(rotation_), sn = rotation_ == 0 ? 0 : std::sin(rotation_);
    m.a = scaleX_ * cs;
    m.b = scaleX_ * sn;
    m.c = -scaleY_ * sn;
    m.d = scaleY_ * cs;
  } else {
    m.a = scaleX_;
    m.d = scaleY_;
    Matrix skew{std::cos(skewY_), std::sin(skewY_), -std::sin(skewX_), std::cos(skewX_), 0, 0};
    m.concat(skew);
    if (rotation_ != 0) m.rotate(rotation_);
  }
  m.tx = x_ - pivotX_ * m.a - pivotY_ * m.c;
  m.ty = y_ - pivotX_ * m.b - pivotY_ * m.d;
  matrix_ = m;
  transformDirty_ = false;
}

void DisplayObject::classifyDraw() const {
  // Only the exact classes: a subclass may draw differently, so it keeps its own render().
  const std::type_info& t = typeid(*this);
  drawKind_ = t == typeid(Image) ? kWalkImage : t == typeid(Quad) ? kWalkQuad : kWalkVirtual;
  updateWalkCode();
}

void DisplayObject::setTransformationMatrix(const Matrix& m) {
  // Decomposed into position, scale and skew; the pivot is cleared.
  pivotX_ = pivotY_ = 0;
  x_ = m.tx;
  y_ = m.ty;
  // m = scale(sx, sy) then skew(skX, skY) with non-negative scales; a mirror shows up as a half-turn skew.
  double skX = std::atan2(-m.c, m.d);
  double skY = std::atan2(m.b, m.a);
  scaleX_ = std::hypot(m.a, m.b);
  scaleY_ = std::hypot(m.c, m.d);
  updateVisibleArea();
  if (std::abs(normalizeAngle(skX - skY)) < 1e-9) {
    rotation_ = normalizeAngle(skY);
    skewX_ = skewY_ = 0;
  } else {
    rotation_ = 0;
    skewX_ = normalizeAngle(skX);
    skewY_ = normalizeAngle(skY);
  }
  matrix_ = m;
  transformDirty_ = false;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
  if (targetSpace == this) return {};
  if (targetSpace == parent_ && targetSpace) return transformationMatrix();
  if (!targetSpace) {
    Matrix m;
    for (const DisplayObject* o = this; o; o = o->parent_) m.concat(o->transformationMatrix());
    return m;
  }
  // Through the common ancestor: up from this, then down to the target.
  const DisplayObject* common = nullptr;
  for (const DisplayObject* a = this; a && !common; a = a->parent_)
    for (const DisplayObject* b = targetSpace; b; b = b->parent_)
      if (a == b) {
        common = a;
        break;
      }
  Matrix up;
  for (const DisplayObject* o = this; o != common; o = o->parent_) up.concat(o->transformationMatrix());
  Matrix down;
  for (const DisplayObject* o = targetSpace; o != common; o = o->parent_) down.concat(o->transformationMatrix());
  if (!down.invert()) return up;  // a zero scale on the target's side: nothing meaningful to map to
  up.concat(down);
  return up;
}

double DisplayObject::width() const { return bounds().width; }
double DisplayObject::height() const { return bounds().height; }

// A size sets the extent only. The mirror stays the scale's own: its sign, which a zero scale keeps too (-0),
// so a mirrored picture stays mirrored at any size. A negative size (a band with no room left) shows nothing
// instead of turning the object over, and a later positive size shows it again the right way round.
void DisplayObject::setWidth(double v) {
  if (!std::isfinite(v)) return;
  const double mirror = std::signbit(scaleX_) ? -1 : 1;
  if (scaleX_ == 0) setScaleX(mirror);
  const double unscaled = std::abs(width() / scaleX_);
  if (unscaled != 0) setScaleX(mirror * std::max(0.0, v) / unscaled);
}

void DisplayObject::setHeight(double v) {
  if (!std::isfinite(v)) return;
  const double mirror = std::signbit(scaleY_) ? -1 : 1;
  if (scaleY_ == 0) setScaleY(mirror);
  const double unscaled = std::abs(height() / scaleY_);
  if (unscaled != 0) setScaleY(mirror * std::max(0.0, v) / unscaled);
}

DisplayObject* DisplayObject::root() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return const_cast<DisplayObject*>(o);
}

Stage* DisplayObject::stage() const { return dynamic_cast<Stage*>(root()); }

void DisplayObject::removeFromParent(bool dispose) {
  if (parent_)
    parent_->removeChild(this, dispose);
  else if (dispose)
    this->dispose();
}

void DisplayObject::dispose() {
  disposed_ = true;
  setFilter(nullptr);
  removeEventListeners();
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  return boundsIn(getTransformationMatrix(targetSpace));
}

Rectangle DisplayObject::bounds() const { return boundsIn(transformationMatrix()); }

Rectangle DisplayObject::boundsIn(const Matrix& toSpace) const { return toSpace.transformRect(localBounds()); }

Point DisplayObject::localToGlobal(Point local) const { return getTransformationMatrix(nullptr).transformPoint(local); }

Point DisplayObject::globalToLocal(Point global) const {
  Matrix m = getTransformationMatrix(nullptr);
  if (!m.invert()) return {0, 0};
  return m.transformPoint(global);
}

DisplayObject* DisplayObject::hitTest(Point local) {
  if (!visible_ || !touchable_) return nullptr;
  return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::render(RenderSupport&, float) {}

bool DisplayObject::dispatchEvent(Event& event) {
  // Most bubbling events (a child added or removed) meet no listener on the way up: then it goes no further.
  bool heard = false;
  if (event.bubbles())
    for (const DisplayObject* o = this; o && !heard; o = o->parent_) heard = o->hasEventListener(event.type());
  if (!heard) return EventDispatcher::dispatchEvent(event);
  // The chain is fixed first and kept alive: listeners may move or drop objects while it runs.
  std::vector<std::shared_ptr<DisplayObject>> chain;
  std::vector<DisplayObject*> raw;
  for (DisplayObject* o = this; o; o = o->parent_) {
    raw.push_back(o);
    chain.push_back(o->weak_from_this().lock());
  }
  if (!event.target()) event.setTarget(this);
  for (DisplayObject* o : raw) {
    o->invokeListeners(event);
    if (event.isPropagationStopped()) break;
  }
  return !event.isPropagationStopped();
}

void DisplayObject::broadcastEvent(Event& event) { EventDispatcher::dispatchEvent(event); }

bool DisplayObject::getTweenProperty(std::string_view n, double& out) const {
  if (n == "x")
    out = x_;
  else if (n == "y")
    out = y_;
  else if (n == "scaleX")
    out = scaleX_;
  else if (n == "scaleY")
    out = scaleY_;
  else if (n == "rotation")
    out = rotation_;
  else if (n == "alpha")
    out = alpha_;
  else if (n == "pivotX")
    out = pivotX_;
  else if (n == "pivotY")
    out = pivotY_;
  else if (n == "width")
    out = width();
  else if (n == "height")
    out = height();
  else if (n == "skewX")
    out = skewX_;
  else if (n == "skewY")
    out = skewY_;
  else
    return false;
  return true;
}

bool DisplayObject::setTweenProperty(std::string_view n, double v) {
  if (n == "x")
    setX(v);
  else if (n == "y")
    setY(v);
  else if (n == "scaleX")
    setScaleX(v);
  else if (n == "scaleY")
    setScaleY(v);
  // Tweened rotation is not normalised, so a tween from 0 to 2*pi turns a full circle.
  else if (n == "rotation") {
    rotation_ = std::isfinite(v) ? v : 0;
    transformDirty_ = true;
  } else if (n == "alpha")
    setAlpha(v);
  else if (n == "pivotX")
    setPivotX(v);
  else if (n == "pivotY")
    setPivotY(v);
  else if (n == "width")
    setWidth(v);
  else if (n == "height")
    setHeight(v);
  else if (n == "skewX")
    setSkewX(v);
  else if (n == "skewY")
    setSkewY(v);
  else
    return false;
  return true;
}

}  // namespace platform
