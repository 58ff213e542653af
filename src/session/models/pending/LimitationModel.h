#pragma once
#include "session/models/IModenDispose.h"

namespace game {

// The model of limited-time gifts. A stand-in that holds nothing yet: shops and recharge fills it in.
class LimitationModel : public IModenDispose {
 public:
  void dispose() override {}
};

}  // namespace game
