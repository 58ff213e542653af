#pragma once
#include <cstdint>

namespace game {

// The battle positions: 0-8 the left side (the player's), 9-17 the right side, 19 and 20 the goddesses.
struct BattlePos {
  static constexpr int32_t LEFT_RIGHT_SPLIT = 9;
  static constexpr int32_t LEFT_GODDESS_INDEX = 19;
  static constexpr int32_t RIGHT_GODDESS_INDEX = 20;
  static constexpr int32_t COUNT = 21;

  // The position seen from the other side when needSwap is 1.
  static constexpr int32_t swapLeftRight(int32_t needSwap, int32_t pos) {
    if (needSwap != 1) return pos;
    if (pos == LEFT_GODDESS_INDEX) return RIGHT_GODDESS_INDEX;
    if (pos == RIGHT_GODDESS_INDEX) return LEFT_GODDESS_INDEX;
    return pos < LEFT_RIGHT_SPLIT ? pos + LEFT_RIGHT_SPLIT : pos - LEFT_RIGHT_SPLIT;
  }
  // A position a figure can stand on.
  static bool valid(int32_t pos) {
    return (pos >= 0 && pos < 18) || pos == LEFT_GODDESS_INDEX || pos == RIGHT_GODDESS_INDEX;
  }
  static bool isGoddess(int32_t pos) { return pos == LEFT_GODDESS_INDEX || pos == RIGHT_GODDESS_INDEX; }
};

}  // namespace game
