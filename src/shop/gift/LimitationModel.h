#pragma once
#include <cstdint>
#include <vector>

#include "session/models/IModenDispose.h"

namespace game {

// The limited gifts: the three accumulated-recharge gifts of kind 1 with their end (624) and the three
// single-recharge gifts of kind 3 with their stock (627).
class LimitationModel : public IModenDispose {
 public:
  struct Gift {
    int32_t id = 0;
    int32_t state = 1;
    double surplus = 0;  // kind 3 only
  };
  static LimitationModel& getInstance();

  int32_t giftType = 1;  // 1 accumulated recharge, 3 single recharge with stock
  double endTime = 0;    // server seconds at which the kind-1 gifts end
  double _endTime = 0;   // from 625; stored only
  double allSurplus = 0;
  bool canGet = false;
  std::vector<Gift> giftLocalData{{1101, 1, 0}, {1102, 1, 0}, {1103, 1, 0}};
  std::vector<Gift> __giftLocalData{{1101, 1, 0}, {1102, 1, 0}, {1103, 1, 0}};
  int32_t giftFlag = 0;
  double coef = 0;

  // The records of the current kind; empty for any other kind.
  std::vector<Gift> getGiftData() const;

  void dispose() override {}
};

}  // namespace game
