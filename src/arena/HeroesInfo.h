#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace game {

// One ladder player: a target (546, 549), a row of the top list (541) or the player's own entry.
struct HeroesInfo {
  int32_t index = 0;  // place in the target list; only 549 carries it
  int32_t actorId = 0;
  int32_t order = 0;
  int32_t prevOrder = 0;  // only 541 carries it
  std::string actorName;
  int32_t level = 0;
  int32_t cardId = 0;  // the lead card's table id; its portrait stands for the player
  int32_t camp = 0;
  int32_t fightpower = 0;
};

using HeroesInfoPtr = std::shared_ptr<HeroesInfo>;

}  // namespace game
