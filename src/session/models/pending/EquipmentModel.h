#pragma once
#include "session/models/IModenDispose.h"

namespace game {

// The model of equipment held per card. A stand-in that holds nothing yet: equipment and items fills it in.
class EquipmentModel : public IModenDispose {
 public:
  void dispose() override {}
};

}  // namespace game
