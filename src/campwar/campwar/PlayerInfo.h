#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "session/records/Card.h"

namespace game {

// A plain summary of another player, filled by the camp war's hall and reports and by the friends
// features' player detail and same-level lists. Each filler sets only the fields its message carries.
struct PlayerInfo {
  int32_t actorId = 0;
  int32_t camp = 0;  // 0 none, 1 alliance, 2 tribe
  int32_t level = 0;
  std::string actorName;
  int32_t state = 0;  // hall state: 0 waiting, 1 fighting
  int32_t cw = 0;     // win streak
  int32_t gold = 0;
  int32_t honour = 0;
  bool isEmpty = false;  // a bye: no opponent this round
  int32_t additional_honour = 0;
  int32_t fight = 0;  // combat power
  int32_t godId = 0;  // card-table id of the goddess, 0 for none
  int32_t godLv = 0;
  int32_t rank = 0;   // military rank level
  int32_t order = 0;  // arena order, kept and not shown
  std::vector<std::shared_ptr<Card>> cardList;
};

using PlayerInfoPtr = std::shared_ptr<PlayerInfo>;

}  // namespace game
