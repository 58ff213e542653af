#pragma once
#include "session/models/IModenDispose.h"

namespace game {

// The model of friends and help-battle friends. A stand-in that holds nothing yet: friends, mail and chat fills it in.
class FriendModel : public IModenDispose {
 public:
  void dispose() override {}
};

}  // namespace game
