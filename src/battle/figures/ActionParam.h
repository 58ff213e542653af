#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <vector>

namespace game {

// One animation request to a card's animator: the preset, the side, and for the two moves the destination
// point (platform::Point, in the coordinates of the figure's parent) and whether copies trail it.
struct ActionParam {
  bool isLeft = false;
  double actionTime = 0;
  int32_t actionID = 0;
  bool isLoop = false;
  // Called once when a move or a move back has finished; the poses never call it.
  std::function<void()> callback;
  std::vector<std::any> args;
};

}  // namespace game
