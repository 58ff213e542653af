#pragma once
#include "session/state/BasePlayerState.h"

namespace game {

// State 5: restarts the stamina regeneration timer with the full period.
class StateBuild : public BasePlayerState {
 public:
  void onEnter(const Args& args) override;
};

}  // namespace game
