#pragma once
#include "session/models/IModenDispose.h"

namespace game {

// The model of battle playback state. A stand-in that holds nothing yet: battle playback fills it in.
class BattleSceneModel : public IModenDispose {
 public:
  void dispose() override {}
};

}  // namespace game
