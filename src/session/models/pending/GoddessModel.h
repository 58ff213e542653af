#pragma once
#include "session/models/IModenDispose.h"

namespace game {

// The model of the goddess system. A stand-in that holds nothing yet: the goddess system fills it in.
class GoddessModel : public IModenDispose {
 public:
  void dispose() override {}
};

}  // namespace game
