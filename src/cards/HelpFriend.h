#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "session/records/Card.h"

namespace game {

// The help-battle friend as the card side sees it: who lends, and the card lent for the next campaign fight.
struct HelpFriend {
  int32_t Common_ActorId = 0;
  std::string Common_ActorName;
  std::shared_ptr<Card> Common_Card;
  int32_t Friend_Type = 1;  // 1 a friend, 0 a stranger lending for one fight
};

}  // namespace game
