#pragma once
#include <cstdint>

namespace game {

// The player's own qualifying state, as message 862 gave it last.
struct QualifyMyData {
  static QualifyMyData& Instance();

  int32_t whichArea = 0;
  int32_t preWhichArea = 0;
  int32_t order = 0;
  int32_t preOrder = 0;
  int32_t score = -1;
  int32_t preScore = 0;
  int32_t cd = 0;
  int32_t cw = 0;
  int32_t winCount = 0;
  int32_t loseCount = 0;
  int32_t bUping = 0;
  int32_t upCW = 0;
  int32_t upInterupt = 0;
  int32_t continueLose0 = 0;
};

}  // namespace game
