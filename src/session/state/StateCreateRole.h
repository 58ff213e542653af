#pragma once
#include "session/state/BasePlayerState.h"

namespace game {

// State 2: opens role creation.
class StateCreateRole : public BasePlayerState {
 public:
  void onEnter(const Args& args) override;
};

}  // namespace game
