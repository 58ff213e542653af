#pragma once
#include "session/models/IModenDispose.h"

namespace game {

// The model of the towers. A stand-in that holds nothing yet: campaign and towers fills it in.
class TowerModel : public IModenDispose {
 public:
  void dispose() override {}
};

}  // namespace game
