#pragma once
#include "session/models/IModenDispose.h"

namespace game {

// The model of the egg lotteries. A stand-in that holds nothing yet: quests, activities and lotteries fills it in.
class GoldenEggModel : public IModenDispose {
 public:
  void dispose() override {}
};

}  // namespace game
