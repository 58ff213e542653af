#pragma once
// Touches of the display tree. A touch is captured by the object it began on for its whole life: moves and the
// end go to that object even when the finger has left it. Each event carries every current touch; ask for the
// ones that concern an object with getTouch / getTouches.
//
//   obj->addEventListener(TouchEvent::TOUCH, [](Event& e) {
//     auto& te = static_cast<TouchEvent&>(e);
//     if (const Touch* t = te.getTouch(self, TouchPhase::Ended)) { Point p = t->getLocation(self); ... }
//   });
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/render/Geom.h"

namespace platform {

class DisplayObject;

enum class TouchPhase { Began, Moved, Stationary, Ended, Hover };
const char* touchPhaseName(TouchPhase p);

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  double globalX = 0, globalY = 0;  // stage coordinates
  double previousGlobalX = 0, previousGlobalY = 0;
  int tapCount = 0;
  double timestamp = 0;  // seconds of the app clock
  std::shared_ptr<DisplayObject> target;

  // Position in the coordinates of `space` (nullptr: stage).
  Point getLocation(const DisplayObject* space) const;
  Point getPreviousLocation(const DisplayObject* space) const;
  Point getMovement(const DisplayObject* space) const;
  // True when the target is `object` or inside it.
  bool isTouching(const DisplayObject* object) const;
};

class TouchEvent : public Event {
 public:
  static constexpr const char* TOUCH = "touch";
  explicit TouchEvent(std::vector<std::shared_ptr<Touch>> touches, bool shiftKey = false, bool ctrlKey = false);

  // Touches whose target is `target` or inside it (nullptr: every touch), in the given phase if any.
  std::vector<const Touch*> getTouches(const DisplayObject* target,
                                       std::optional<TouchPhase> phase = std::nullopt) const;
  // The first such touch, optionally with a given id; nullptr when none.
  const Touch* getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt, int id = -1) const;
  bool interactsWith(const DisplayObject* target) const;
  const std::vector<std::shared_ptr<Touch>>& touches() const { return touches_; }
  double timestamp() const { return timestamp_; }
  bool shiftKey() const { return shift_; }
  bool ctrlKey() const { return ctrl_; }

 private:
  std::vector<std::shared_ptr<Touch>> touches_;
  double timestamp_ = 0;
  bool shift_ = false, ctrl_ = false;
};

}  // namespace platform
