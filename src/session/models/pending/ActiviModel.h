#pragma once
#include "session/models/IModenDispose.h"

namespace game {

// The model of the server-opening ranking event. A stand-in that holds nothing yet: quests, activities and lotteries
// fills it in.
class ActiviModel : public IModenDispose {
 public:
  void dispose() override {}
};

}  // namespace game
