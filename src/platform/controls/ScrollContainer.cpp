/*
 * Gives a scroller free-form children as content: their extent is measured at layout and again on
 * every frame, and a result that differs from the last layout's asks for a new one.
 */
#include "platform/controls/ScrollContainer.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

ScrollContainer::ScrollContainer() {
  addEventListener(DisplayEvents::ENTER_FRAME, Listener::bind(this, &ScrollContainer::onEnterFrame));
}

ScrollContainer::~ScrollContainer() = default;

DisplayObjectPtr ScrollContainer::addContent(DisplayObjectPtr child) {
  auto added = content()->addChild(std::move(child));
  invalidate(INVALIDATION_FLAG_SIZE);
  return added;
}

void ScrollContainer::removeContent(const DisplayObject* child, bool dispose) {
  content()->removeChild(child, dispose);
  invalidate(INVALIDATION_FLAG_SIZE);
}

void ScrollContainer::setContentSize(double width, double height) {
  minContentW_ = width;
  minContentH_ = height;
  invalidate(INVALIDATION_FLAG_SIZE);
}

// Measures from (0, 0), so only right and bottom edges count: children spanning 10 to 50 and 30 to
// 120 give a width of 120, not 110. Hidden children add nothing.
Point ScrollContainer::measureContent() const {
  double w = 0, h = 0;
  for (const auto& c : content()->children()) {
    if (!c->visible()) continue;
    // A control may have changes pending; validating it first brings its bounds up to date.
    if (auto* ctl = dynamic_cast<Control*>(c.get())) ctl->validate();
    Rectangle b = c->bounds();
    w = std::max(w, b.right());
    h = std::max(h, b.bottom());
  }
  if (std::isfinite(minContentW_)) w = std::max(w, minContentW_);
  if (std::isfinite(minContentH_)) h = std::max(h, minContentH_);
  return {w, h};
}

// Children are not fitted to the view, so its size goes unused.
void ScrollContainer::refreshViewPort(double, double, double& contentW, double& contentH) {
  lastContent_ = measureContent();
  contentW = lastContent_.x;
  contentH = lastContent_.y;
}

void ScrollContainer::onEnterFrame(Event&) {
  // Children move and grow without telling us; the scroll range follows them.
  Point now = measureContent();
  if (now.x != lastContent_.x || now.y != lastContent_.y) invalidate(INVALIDATION_FLAG_SIZE);
}

}  // namespace platform
