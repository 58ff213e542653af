/*
 * Carries a control from a changed property to a redraw. A change records a flag, and a valid
 * control on the stage then enters the validation queue, which runs from App's display-frame
 * phase. The queue validates the shallowest control first; validation runs initialize once, then
 * draw, and holds back flags raised meanwhile for another pass. Explicit and measured sizes meet
 * in setSizeInternal, which stores the result and raises the resize event. A control off the stage
 * keeps its flags and is queued when it is added.
 */
#include "platform/controls/Control.h"

#include <algorithm>

#include "platform/controls/PopUpManager.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

bool hasName(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// An object without a parent has depth 0, its child 1, so a parent's number is always below its
// child's.
int depthOf(const DisplayObject* o) {
  int d = 0;
  for (; o && o->parent(); o = o->parent()) ++d;
  return d;
}

// A validation that keeps invalidating itself would otherwise spin the frame forever.
constexpr int kMaxValidationsPerPass = 10000;

}  // namespace

Control::Control() { addEventListener(DisplayEvents::ADDED_TO_STAGE, Listener::bind(this, &Control::onAddedToStage)); }

Control::~Control() = default;

double Control::width() const { return actualWidth_ * std::abs(scaleX()); }
double Control::height() const { return actualHeight_ * std::abs(scaleY()); }

void Control::setWidth(double v) {
  // NaN only drops the explicit value. The actual width stays as it is until the next draw
  // measures again.
  if (std::isnan(v)) {
    if (!hasExplicitWidth()) return;
    explicitWidth_ = v;
    invalidate(INVALIDATION_FLAG_SIZE);
    return;
  }
  if (!std::isfinite(v)) {
    log::warn("controls: width {} ignored", v);
    return;
  }
  const double s = std::abs(scaleX());
  // The stored size is unscaled: 200 at scale 2 or -2 is kept as 100, and width() gives 200 again.
  // At scale 0 the value is stored undivided, which avoids an infinite size.
  if (s > 0) v /= s;
  if (explicitWidth_ == v) return;
  // Must be stored before the call below, which reads the explicit width back in place of its
  // argument.
  explicitWidth_ = v;
  setSizeInternal(v, actualHeight_, true);
}

void Control::setHeight(double v) {
  if (std::isnan(v)) {
    if (!hasExplicitHeight()) return;
    explicitHeight_ = v;
    invalidate(INVALIDATION_FLAG_SIZE);
    return;
  }
  if (!std::isfinite(v)) {
    log::warn("controls: height {} ignored", v);
    return;
  }
  const double s = std::abs(scaleY());
  if (s > 0) v /= s;
  if (explicitHeight_ == v) return;
  explicitHeight_ = v;
  setSizeInternal(actualWidth_, v, true);
}

// Each axis is applied on its own, so a change of both can raise "resize" twice, the first time
// with the old height.
void Control::setSize(double w, double h) {
  setWidth(w);
  setHeight(h);
}

bool Control::setSizeInternal(double w, double h, bool canInvalidate) {
  // With an explicit width of 100, a measured 80 x 30 becomes 100 x 30. After that a negative size
  // turns into 0, while NaN or infinity leaves the axis at its current size.
  if (hasExplicitWidth()) w = explicitWidth_;
  if (hasExplicitHeight()) h = explicitHeight_;
  if (!std::isfinite(w) || w < 0) w = std::isfinite(w) ? 0 : actualWidth_;
  if (!std::isfinite(h) || h < 0) h = std::isfinite(h) ? 0 : actualHeight_;
  if (w == actualWidth_ && h == actualHeight_) return false;
  actualWidth_ = w;
  actualHeight_ = h;
  if (canInvalidate) invalidate(INVALIDATION_FLAG_SIZE);
  dispatchEventWith(DisplayEvents::RESIZE);
  return true;
}

void Control::setIsEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  invalidate(INVALIDATION_FLAG_STATE);
}

void Control::addStyleName(const std::string& name) {
  if (name.empty() || hasName(styleNames_, name)) return;
  styleNames_.push_back(name);
}

void Control::removeStyleName(const std::string& name) {
  styleNames_.erase(std::remove(styleNames_.begin(), styleNames_.end(), name), styleNames_.end());
}

bool Control::hasStyleName(const std::string& name) const { return hasName(styleNames_, name); }

void Control::invalidate(const std::string& flag) {
  if (isDisposed()) return;
  const bool all = flag.empty() || flag == INVALIDATION_FLAG_ALL;
  if (validating_) {
    // Drawn again after this pass.
    if (all)
      delayedAll_ = true;
    else if (!hasName(delayed_, flag))
      delayed_.push_back(flag);
    return;
  }
  const bool wasValid = !isInvalid();
  if (all)
    allInvalid_ = true;
  else if (!hasName(flags_, flag))
    flags_.push_back(flag);
  // Only the step from valid to invalid queues the control; further flags join the draw already
  // pending.
  if (wasValid) enqueue();
}

bool Control::isInvalid(const std::string& flag) const {
  if (allInvalid_) return true;
  if (flag.empty()) return !flags_.empty();
  return hasName(flags_, flag);
}

void Control::enqueue() {
  if (stage()) ValidationQueue::getInstance().add(*this);
}

void Control::initializeNow() {
  if (initialized_ || initializing_) return;
  initializing_ = true;
  initialize();
  // Runs while initializing_ is still set, so a validate() call from initialize() returns without
  // drawing half-built children.
  invalidate();  // everything is drawn the first time
  initializing_ = false;
  initialized_ = true;
}

void Control::onAddedToStage(Event& e) {
  if (e.target() != this && e.target() != nullptr) return;
  if (!initialized_) initializeNow();
  // Flags raised off the stage queued nothing, since enqueue() needs a stage; they are picked up
  // here.
  if (isInvalid()) enqueue();
}

void Control::validate() {
  if (isDisposed()) return;
  if (!initialized_) {
    if (initializing_) return;
    initializeNow();
  }
  if (!isInvalid() || validating_) return;
  // Keep this object alive for the whole draw even when a listener drops the last outside reference.
  auto keep = handle();
  validating_ = true;
  draw();
  // Cleared only after draw(), which asks isInvalid() what to redo. Flags raised during the draw
  // went to the delayed set, so none are lost here.
  flags_.clear();
  allInvalid_ = false;
  validating_ = false;
  if (delayedAll_ || !delayed_.empty()) {
    allInvalid_ = delayedAll_;
    flags_.swap(delayed_);
    delayed_.clear();
    delayedAll_ = false;
    enqueue();
  }
  // Set before the event goes out, so a listener that validates again does not raise it twice.
  if (!created_) {
    created_ = true;
    dispatchEventWith(CREATION_COMPLETE);
  }
}

Rectangle Control::boundsIn(const Matrix& toSpace) const {
  if (actualWidth_ > 0 || actualHeight_ > 0) {
    Rectangle r = toSpace.transformRect({0, 0, actualWidth_, actualHeight_});
    if (clipRect()) r = r.intersection(toSpace.transformRect(*clipRect()));
    return r;
  }
  return Sprite::boundsIn(toSpace);
}

DisplayObject* Control::hitTest(Point local) {
  if (!visible() || !touchable()) return nullptr;
  if (quickHitArea_) {
    if (clipRect() && !clipRect()->contains(local)) return nullptr;
    return Rectangle{0, 0, actualWidth_, actualHeight_}.contains(local) ? this : nullptr;
  }
  return Sprite::hitTest(local);
}

void Control::dispose() {
  if (isDisposed()) return;
  // A pop-up that is disposed takes its modal overlay with it.
  if (PopUpManager::exists() && PopUpManager::getInstance().isPopUp(this))
    PopUpManager::getInstance().removePopUp(this, false);
  Sprite::dispose();
}

void resizeSkin(DisplayObject& skin, double width, double height) {
  // Negative sizes, such as a width minus larger paddings, become 0; NaN does too, because
  // std::max then returns its first argument.
  width = std::max(0.0, width);
  height = std::max(0.0, height);
  if (auto* c = dynamic_cast<Control*>(&skin)) {
    c->setSize(width, height);
  } else if (auto* s9 = dynamic_cast<Scale9Image*>(&skin)) {
    s9->setSize(width, height);
  } else if (auto* q = dynamic_cast<Quad*>(&skin); q && q->scaleX() == 1 && q->scaleY() == 1) {
    q->setQuadSize(width, height);
  } else {
    if (skin.width() != width) skin.setWidth(width);
    if (skin.height() != height) skin.setHeight(height);
  }
}

// --- ValidationQueue -----------------------------------------------------------------------------------------

ValidationQueue& ValidationQueue::getInstance() { return Singleton<ValidationQueue>::getInstance(); }
bool ValidationQueue::exists() { return Singleton<ValidationQueue>::exists(); }

namespace {
// Starts at 1, leaving 0 to mean "not queued". A mark left by an earlier queue differs from a new
// queue's id and so does not block adding.
uint64_t nextQueueId() {
  static uint64_t ids = 0;
  return ++ids;
}
// Reversed on purpose: the standard heap functions put the greatest element in front, so "later"
// entries sink. Depth 2, order 7 runs before depth 3, order 1.
bool later(const auto& a, const auto& b) { return a.depth != b.depth ? a.depth > b.depth : a.order > b.order; }
}  // namespace

ValidationQueue::ValidationQueue() : id_(nextQueueId()) { hook(); }

ValidationQueue::~ValidationQueue() {
  // The hook captures this queue, so it must not outlive it.
  if (hookId_ && App::exists()) App::instance().removeHook(hookId_);
}

void ValidationQueue::hook() {
  // Re-registered on every run so that it stays behind the display frame's own hook (touches, tweens): what
  // a frame changes is drawn in that same frame.
  App& app = App::instance();
  if (hookId_) app.removeHook(hookId_);
  hookId_ = app.addHook(App::Phase::DisplayFrame, [this] {
    hook();
    process();
  });
}

void ValidationQueue::push(Entry e) {
  queue_.push_back(std::move(e));
  std::push_heap(queue_.begin(), queue_.end(), [](const Entry& a, const Entry& b) { return later(a, b); });
}

void ValidationQueue::add(Control& control) {
  if (control.queuedIn_ == id_) return;
  auto h = control.handle();
  if (!h) return;  // not held by a shared_ptr: validated on demand only
  control.queuedIn_ = id_;
  push({depthOf(&control), order_++, h});
}

void ValidationQueue::process() {
  if (processing_ || queue_.empty()) return;
  processing_ = true;
  const auto cmp = [](const Entry& a, const Entry& b) { return later(a, b); };
  // Controls may have moved since they were queued: their depths are taken again once.
  for (Entry& e : queue_) {
    auto o = e.control.lock();
    // Controls that are gone get -1, come out first and are skipped. Depths edited in place break
    // the heap order, hence the rebuild below.
    e.depth = o ? depthOf(o.get()) : -1;
  }
  std::make_heap(queue_.begin(), queue_.end(), cmp);
  int count = 0;
  while (!queue_.empty()) {
    std::pop_heap(queue_.begin(), queue_.end(), cmp);
    auto obj = queue_.back().control.lock();
    queue_.pop_back();
    auto* control = dynamic_cast<Control*>(obj.get());
    if (!control) continue;
    // Cleared before validating, so that a control invalidated again during this pass can re-enter
    // the queue.
    control->queuedIn_ = 0;
    if (++count > kMaxValidationsPerPass) {
      log::error("controls: validation did not settle after {} draws; the rest waits for the next frame",
                 kMaxValidationsPerPass);
      // Already popped and unmarked, so it has to be added again; the entries behind it are still
      // queued.
      add(*control);
      break;
    }
    // The shallowest control first, so a parent's draw can size its children before they draw.
    if (control->stage()) control->validate();
  }
  processing_ = false;
}

}  // namespace platform
