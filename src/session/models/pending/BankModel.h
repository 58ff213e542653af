#pragma once
#include "session/models/IModenDispose.h"

namespace game {

// The model of the item suits of the item-bag screen. A stand-in that holds nothing yet: equipment and items fills it
// in.
class BankModel : public IModenDispose {
 public:
  void dispose() override {}
};

}  // namespace game
