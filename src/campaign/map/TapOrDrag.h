#pragma once
#include "platform/display/TouchEvent.h"

namespace game {

// The touch rule of the campaign map's cells: a touch belongs to the cell it went down on, and a finger that
// moves 10 px or more on either axis from the touch-down point makes it a drag.
class TapOrDrag {
 public:
  static constexpr double MOVE_OFFST_LIMIT = 10;
  enum class Step { None, Began, Tap, Drag };

  // Follows the touch of the event on the cell; what this event was for it.
  Step follow(platform::TouchEvent& event, const platform::DisplayObject* cell, const platform::Touch** touch);

 private:
  bool farFromDown(const platform::Touch& t) const;
  int touchId_ = -1;
  double downX_ = 0, downY_ = 0;
  bool moved_ = false;
};

}  // namespace game
