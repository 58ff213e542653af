#pragma once
#include "session/models/IModenDispose.h"

namespace game {

// The model of skill-book needs and costs of skill level-up. A stand-in that holds nothing yet: card growth fills it
// in.
class CardSkillModel : public IModenDispose {
 public:
  void dispose() override {}
};

}  // namespace game
