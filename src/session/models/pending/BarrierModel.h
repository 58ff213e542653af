#pragma once
#include "session/models/IModenDispose.h"

namespace game {

// The model of campaign stages and their progress. A stand-in that holds nothing yet: campaign and towers fills it in.
class BarrierModel : public IModenDispose {
 public:
  void dispose() override {}
};

}  // namespace game
