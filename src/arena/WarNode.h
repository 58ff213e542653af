#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace game {

class Order;

// One opponent as the server sends it: an NPC barrier (type 1, barrier id only) or a player. Arena room
// occupants and full-war opponents share it; readers set the fields below the wire ones.
class WarNode {
 public:
  static constexpr int32_t War_player = 0;
  static constexpr int32_t War_monster = 1;
  static constexpr int32_t War_treasure = 2;
  // The quality code of cards whose owner's rush level is asked for.
  static constexpr int32_t RUSH_QUALITY = 16;

  // Reads one record at the body's position. A body that ends inside it throws (the caller drops the message).
  void setData(Order& order);
  // True for an NPC barrier.
  bool isBarrier() const { return barrieId != 0; }

  int32_t type = War_player;
  int32_t barrieId = 0;
  int32_t actorId = 0;
  std::string actorName;
  int32_t level = 0;
  int32_t gender = 0;
  int32_t camp = 0;
  int32_t militaryRank = 0;
  int32_t honour = 0;
  int32_t cardId = 0;
  int32_t fightPower = 0;
  int32_t attacts = 0;
  int32_t defense = 0;

  int32_t state = 0;
  int32_t result = 0;
  int32_t resultLv = 0;
  bool isPass = false;
  int32_t roomId = 0;
  int32_t roomState = 0;
};

using WarNodePtr = std::shared_ptr<WarNode>;

}  // namespace game
