#pragma once
#include <cstdint>
#include <memory>

#include "session/records/Card.h"

namespace game {

// One slot of a formation: its type, its position in the 3 x 3 grid (0 to 8) and the card in it.
class CardTeam {
 public:
  int32_t type = 0;
  int32_t pos = 0;
  std::shared_ptr<Card> card;

  // The slot card's guid; 0 for an empty slot.
  double guid() const { return card ? card->Card_Guid : 0; }
};

}  // namespace game
