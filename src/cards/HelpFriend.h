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

// The help-battle selection the player made on the help-battle list: whose card, on which position.
struct HelpSelection {
  int32_t actorId = 0;
  int32_t pos = 0;
  std::shared_ptr<Card> card;
};

}  // namespace game
