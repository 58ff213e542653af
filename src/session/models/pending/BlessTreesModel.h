#pragma once
#include "session/models/IModenDispose.h"

namespace game {

// The model of the gold-tree prayer. A stand-in that holds nothing yet: quests, activities and lotteries fills it in.
class BlessTreesModel : public IModenDispose {
 public:
  void dispose() override {}
};

}  // namespace game
