#pragma once
#include <cstdint>

#include "session/models/IModenDispose.h"

namespace game {

// The first-recharge gift: its gift row and the state the server last sent (641). 3 until then: nothing offered.
class FirstPayModel : public IModenDispose {
 public:
  static FirstPayModel& getInstance();

  int32_t giftID = 1048;
  int32_t firstState = 3;  // 1 no recharge yet, 2 claimable, 3 claimed

  void dispose() override {}
};

}  // namespace game
