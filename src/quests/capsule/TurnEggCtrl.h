#pragma once
#include <cstdint>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

// The capsule machines' controller ("TURNEGG_SCREEN"). Its creation asks for the whole state once a run.
class TurnEggCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "TurnEggCtrl";
  static TurnEggCtrl& getInstance();
  TurnEggCtrl();
  void useLuckyEgg(int32_t machine, int32_t option);
};

}  // namespace game
