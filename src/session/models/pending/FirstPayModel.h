#pragma once
#include "session/models/IModenDispose.h"

namespace game {

// The model of the first-recharge gift. A stand-in that holds nothing yet: shops and recharge fills it in.
class FirstPayModel : public IModenDispose {
 public:
  void dispose() override {}
};

}  // namespace game
