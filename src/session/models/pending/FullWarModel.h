#pragma once
#include "session/models/IModenDispose.h"

namespace game {

// The model of the full war. A stand-in that holds nothing yet: camp war and world bosses fills it in.
class FullWarModel : public IModenDispose {
 public:
  void dispose() override {}
};

}  // namespace game
