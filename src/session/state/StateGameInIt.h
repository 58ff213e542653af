#pragma once
#include "session/state/BasePlayerState.h"

namespace game {

// State 6: game entry. The main screen opens only on a clean entry at home; after a reconnect the campaign
// map comes back if a campaign battle was on screen.
class StateGameInIt : public BasePlayerState {
 public:
  void onEnter(const Args& args) override;
};

}  // namespace game
