#pragma once
#include <cstdint>

#include "platform/core/EventDispatcher.h"
#include "session/models/IModenDispose.h"

namespace game {

// The gold-tree prayer: the coef settings, the last result and the figures computed from the player record.
class BlessTreesModel : public platform::EventDispatcher, public IModenDispose {
 public:
  static constexpr const char* BLESS_UPDATA = "bless_updata";

  static BlessTreesModel& getInstance();
  BlessTreesModel();

  int32_t freeTimes = 0;
  int32_t fullTimes = 0;
  int32_t blessResult = 0;
  int32_t gold = 0;
  int32_t times = 0;

  int32_t PlayerTimes() const;
  int32_t needMoney() const;
  int32_t constGold() const;

  // Stores a 253 answer and announces it on the global bus.
  void blessUpdata(int32_t result, int32_t gold, int32_t times);
  void send();

  void dispose() override {}
};

}  // namespace game
