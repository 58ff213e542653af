/*
 * Root container with a fixed logical size: hits and bounds follow that size, not the children,
 * and a size change is announced to listeners.
 */
#include "platform/display/Stage.h"

#include "platform/core/Log.h"

namespace platform {

Stage::Stage(double width, double height, uint32_t color) : width_(width), height_(height), color_(color) {}

void Stage::setStageSize(double width, double height) {
  if (width == width_ && height == height_) return;
  // Both sides are stored before the event, so listeners read the new size; setting an equal size
  // raises nothing.
  width_ = width;
  height_ = height;
  dispatchEventWith(DisplayEvents::RESIZE);
}

DisplayObject* Stage::hitTest(Point local) {
  if (!visible() || !touchable()) return nullptr;
  // The right and bottom edges are outside: at width 960, x = 960 misses.
  if (local.x < 0 || local.y < 0 || local.x >= width_ || local.y >= height_) return nullptr;
  DisplayObject* hit = DisplayObjectContainer::hitTest(local);
  return hit ? hit : this;
}

Rectangle Stage::boundsIn(const Matrix& toSpace) const { return toSpace.transformRect({0, 0, width_, height_}); }

void Stage::setWidth(double) { log::warn("display: the stage's width is set through its stage size"); }
void Stage::setHeight(double) { log::warn("display: the stage's height is set through its stage size"); }

}  // namespace platform
