#pragma once
#include "session/models/IModenDispose.h"

namespace game {

// The model of team formations. A stand-in that holds nothing yet: card collection and formation fills it in.
class CardLayoutModel : public IModenDispose {
 public:
  void dispose() override {}
};

}  // namespace game
