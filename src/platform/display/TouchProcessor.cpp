/*
 * Turns raw pointer input into touch events on the display tree. enqueue stores inputs, and
 * advanceTime or cancelTouches drains them in rounds; a round first updates the shared Touch
 * objects in current_, then tells the affected objects and their ancestors. A press fixes the
 * target until release, while hovering looks it up afresh. Copies of ended touches in lastTaps_
 * drive the tap count.
 */
#include "platform/display/TouchProcessor.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {
constexpr double kMultitapDistance = 40;
constexpr size_t kMaxQueued = 1024;
}  // namespace

TouchProcessor::TouchProcessor(Stage* stage) : stage_(stage) {}

void TouchProcessor::enqueue(int id, TouchPhase phase, double globalX, double globalY) {
  if (!std::isfinite(globalX) || !std::isfinite(globalY)) {
    log::warn("touch: input {} with a non-finite position dropped", id);
    return;
  }
  if (phase == TouchPhase::Stationary) return;  // derived, never an input
  if (queue_.size() >= kMaxQueued) {
    log::warn("touch: input queue full; oldest input dropped");
    queue_.pop_front();
  }
  queue_.push_back({id, phase, globalX, globalY});
}

// Pressed touches get a closing Ended at their last position, queued behind waiting input and
// delivered at once. If an end was already waiting, the second finds no touch and is ignored.
void TouchProcessor::cancelTouches() {
  for (auto& t : current_)
    if (t->phase != TouchPhase::Ended && t->phase != TouchPhase::Hover)
      queue_.push_back({t->id, TouchPhase::Ended, t->globalX, t->globalY});
  processQueue();
  // Hover touches simply vanish.
  current_.clear();
}

void TouchProcessor::advanceTime(double seconds) {
  elapsed_ += seconds;
  processQueue();
}

void TouchProcessor::processQueue() {
  // Read once, so inputs drained together share a time; elapsed_ serves when no App exists.
  double now = App::exists() ? App::instance().now() / 1000.0 : elapsed_;
  while (!queue_.empty()) {
    // One round holds at most one input per touch; the next input of the same touch waits for the next round.
    std::vector<Input> round;
    std::set<int> ids;
    // Began 1, Moved 1, Began 2, Ended 1 split into [Began 1], [Moved 1, Began 2] and [Ended 1].
    // Merged, a touch's phase would be overwritten before listeners saw it.
    while (!queue_.empty() && !ids.count(queue_.front().id)) {
      ids.insert(queue_.front().id);
      round.push_back(queue_.front());
      queue_.pop_front();
    }
    processTouches(round, now);
  }
}

std::shared_ptr<Touch> TouchProcessor::touchById(int id) const {
  for (auto& t : current_)
    if (t->id == id) return t;
  return nullptr;
}

void TouchProcessor::processTouches(const std::vector<Input>& inputs, double now) {
  if (!stage_) return;
  // A held touch without input this round reads as Stationary; the loop below gives the others
  // their new phase.
  for (auto& t : current_)
    if (t->phase == TouchPhase::Began || t->phase == TouchPhase::Moved) t->phase = TouchPhase::Stationary;

  auto hit = [&](double x, double y) -> std::shared_ptr<DisplayObject> {
    DisplayObject* o = stage_->hitTest(stage_->globalToLocal({x, y}));
    return o ? o->handle() : nullptr;
  };

  std::vector<std::shared_ptr<Touch>> changed;
  std::vector<std::shared_ptr<DisplayObject>> formerHoverTargets;
  for (const Input& in : inputs) {
    auto t = touchById(in.id);
    switch (in.phase) {
      case TouchPhase::Began: {
        if (t && t->phase != TouchPhase::Hover && t->phase != TouchPhase::Ended) break;  // already down
        // A press refused here leaves its touch unpressed, so its later moves and end are ignored
        // as well.
        if (!multitouch_) {
          bool otherDown = std::any_of(current_.begin(), current_.end(), [&](auto& o) {
            return o->id != in.id && o->phase != TouchPhase::Hover && o->phase != TouchPhase::Ended;
          });
          if (otherDown) break;
        }
        if (!t) {
          t = std::make_shared<Touch>();
          t->id = in.id;
          current_.push_back(t);
        } else if (t->target) {
          // A hovering pointer that presses reuses its Touch; the object it hovered over is told
          // too, as the press may land elsewhere.
          formerHoverTargets.push_back(t->target);
        }
        t->phase = TouchPhase::Began;
        t->globalX = t->previousGlobalX = in.x;
        t->globalY = t->previousGlobalY = in.y;
        t->timestamp = now;
        t->target = hit(in.x, in.y);
        t->tapCount = 1;
        lastTaps_.erase(std::remove_if(lastTaps_.begin(), lastTaps_.end(),
                                       [&](auto& tap) { return now - tap->timestamp > multitapTime_; }),
                        lastTaps_.end());
        // Taps carry their release time and place, so the window runs from that release to this
        // press. After a first tap at (100,100), a press at (124,132) is exactly 40 away and gets
        // tapCount 2. The matched tap is removed so that it counts for one press.
        for (auto& tap : lastTaps_) {
          if (std::hypot(tap->globalX - in.x, tap->globalY - in.y) <= kMultitapDistance) {
            t->tapCount = tap->tapCount + 1;
            lastTaps_.erase(std::find(lastTaps_.begin(), lastTaps_.end(), tap));
            break;
          }
        }
        changed.push_back(t);
        break;
      }
      case TouchPhase::Moved:
      case TouchPhase::Ended: {
        if (!t || t->phase == TouchPhase::Hover || t->phase == TouchPhase::Ended) break;  // never began
        t->previousGlobalX = t->globalX;
        t->previousGlobalY = t->globalY;
        t->globalX = in.x;
        t->globalY = in.y;
        t->timestamp = now;
        t->phase = in.phase;
        if (in.phase == TouchPhase::Ended) {
          auto tap = std::make_shared<Touch>(*t);
          // Dropping the target keeps the tap history from holding display objects alive.
          tap->target.reset();
          lastTaps_.push_back(std::move(tap));
        }
        changed.push_back(t);
        break;
      }
      case TouchPhase::Hover: {
        if (t && t->phase != TouchPhase::Hover && t->phase != TouchPhase::Ended) break;  // pressed: moves come
        if (!t) {
          t = std::make_shared<Touch>();
          t->id = in.id;
          current_.push_back(t);
          t->globalX = in.x;
          t->globalY = in.y;
        }
        t->previousGlobalX = t->globalX;
        t->previousGlobalY = t->globalY;
        t->globalX = in.x;
        t->globalY = in.y;
        t->timestamp = now;
        t->phase = TouchPhase::Hover;
        auto target = hit(in.x, in.y);
        // The object left behind is told as well: unless the new target lies inside it, it finds
        // no touch of its own in the event and so learns that the pointer has gone.
        if (t->target && t->target != target) formerHoverTargets.push_back(t->target);
        t->target = target;
        changed.push_back(t);
        break;
      }
      case TouchPhase::Stationary:
        break;
    }
  }

  // Every changed touch's chain hears one event with all current touches; an object is told once per round.
  std::vector<std::shared_ptr<Touch>> snapshot = current_;
  std::set<const DisplayObject*> notified;
  auto dispatchTo = [&](const std::shared_ptr<DisplayObject>& target) {
    if (!target) return;
    // Handles are gathered before listeners run, so the walk survives listeners that remove
    // objects from the tree.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (DisplayObject* o = target.get(); o; o = o->parent()) {
      auto h = o->handle();
      if (h) chain.push_back(std::move(h));
    }
    TouchEvent ev(snapshot);
    ev.setTarget(target.get());
    for (auto& o : chain) {
      // With two fingers on siblings, their shared parent hears one event, not two. Ancestors cut
      // off by a stop are not marked, so another touch's chain can still reach them.
      if (notified.count(o.get())) continue;
      notified.insert(o.get());
      o->invokeListeners(ev);
      if (ev.isPropagationStopped()) break;
    }
  };
  for (auto& t : changed) dispatchTo(t->target);
  for (auto& former : formerHoverTargets) dispatchTo(former);

  // Ended touches go after dispatch, so listeners still see the end; a later press with that id
  // makes a new Touch.
  current_.erase(
      std::remove_if(current_.begin(), current_.end(), [](auto& t) { return t->phase == TouchPhase::Ended; }),
      current_.end());
}

}  // namespace platform
