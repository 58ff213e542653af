/*
 * Answers which touches concern a display object and where they are in its coordinates. The
 * queries filter the event's touch list by isTouching, which climbs from a touch's target through
 * its parents, so a container sees touches on its children. Returned pointers are borrowed from
 * the event's shared touches.
 */
#include "platform/display/TouchEvent.h"

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

const char* touchPhaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began:
      return "began";
    case TouchPhase::Moved:
      return "moved";
    case TouchPhase::Stationary:
      return "stationary";
    case TouchPhase::Ended:
      return "ended";
    case TouchPhase::Hover:
      return "hover";
  }
  return "?";
}

Point Touch::getLocation(const DisplayObject* space) const {
  return space ? space->globalToLocal({globalX, globalY}) : Point{globalX, globalY};
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
  return space ? space->globalToLocal({previousGlobalX, previousGlobalY}) : Point{previousGlobalX, previousGlobalY};
}

Point Touch::getMovement(const DisplayObject* space) const {
  // Both points are converted before subtracting, so the object's offset cancels out while scale
  // and rotation count: 10 stage units are 5 inside an object scaled by 2.
  Point a = getLocation(space), b = getPreviousLocation(space);
  return {a.x - b.x, a.y - b.y};
}

bool Touch::isTouching(const DisplayObject* object) const {
  if (!object) return false;
  for (const DisplayObject* o = target.get(); o; o = o->parent())
    if (o == object) return true;
  return false;
}

TouchEvent::TouchEvent(std::vector<std::shared_ptr<Touch>> touches, bool shiftKey, bool ctrlKey)
    : Event(TOUCH, true), touches_(std::move(touches)), shift_(shiftKey), ctrl_(ctrlKey) {
  for (auto& t : touches_) timestamp_ = std::max(timestamp_, t->timestamp);
}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject* target, std::optional<TouchPhase> phase) const {
  std::vector<const Touch*> out;
  for (auto& t : touches_) {
    if (target && !t->isTouching(target)) continue;
    if (phase && t->phase != *phase) continue;
    out.push_back(t.get());
  }
  return out;
}

const Touch* TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase, int id) const {
  for (auto& t : touches_) {
    if (target && !t->isTouching(target)) continue;
    if (phase && t->phase != *phase) continue;
    // A negative id means any touch, so the default -1 switches this filter off.
    if (id >= 0 && t->id != id) continue;
    return t.get();
  }
  return nullptr;
}

// Unlike in the two queries above, a null target matches nothing here, because isTouching refuses
// null.
bool TouchEvent::interactsWith(const DisplayObject* target) const {
  for (auto& t : touches_)
    if (t->isTouching(target)) return true;
  return false;
}

}  // namespace platform
