/*
 * Follows one finger at a time: touchId_ is negative while idle, takes the id at touch-down and is
 * released at Ended, so a second finger is ignored meanwhile.
 */
#include "campaign/map/TapOrDrag.h"

#include <cmath>

namespace game {

bool TapOrDrag::farFromDown(const platform::Touch& t) const {
  // Each axis counts alone: 9 px across plus 9 px down is still a tap.
  return std::abs(t.globalX - downX_) >= MOVE_OFFST_LIMIT || std::abs(t.globalY - downY_) >= MOVE_OFFST_LIMIT;
}

TapOrDrag::Step TapOrDrag::follow(platform::TouchEvent& event, const platform::DisplayObject* cell,
                                  const platform::Touch** touch) {
  if (touchId_ < 0) {
    const platform::Touch* t = event.getTouch(cell, platform::TouchPhase::Began);
    if (!t) return Step::None;
    if (touch) *touch = t;
    touchId_ = t->id;
    moved_ = false;
    downX_ = t->globalX;
    downY_ = t->globalY;
    return Step::Began;
  }
  const platform::Touch* t = event.getTouch(cell, std::nullopt, touchId_);
  if (!t) return Step::None;
  if (touch) *touch = t;
  // Latched, so a finger that wanders off and returns still ends as a drag.
  if (t->phase == platform::TouchPhase::Moved && !moved_) moved_ = farFromDown(*t);
  if (t->phase != platform::TouchPhase::Ended) return Step::None;
  touchId_ = -1;
  return moved_ || farFromDown(*t) ? Step::Drag : Step::Tap;
}

}  // namespace game
