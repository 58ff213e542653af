#pragma once
#include "session/models/IModenDispose.h"

namespace game {

// The model of mail. A stand-in that holds nothing yet: friends, mail and chat fills it in.
class MailModel : public IModenDispose {
 public:
  void dispose() override {}
};

}  // namespace game
