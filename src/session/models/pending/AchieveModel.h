#pragma once
#include "session/models/IModenDispose.h"

namespace game {

// The model of quests and seven-day tasks. A stand-in that holds nothing yet: quests, activities and lotteries fills it
// in.
class AchieveModel : public IModenDispose {
 public:
  void dispose() override {}
};

}  // namespace game
