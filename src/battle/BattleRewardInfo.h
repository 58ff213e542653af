#pragma once
#include <cstdint>
#include <string>

namespace game {

// One loot line of a fight: a card, an item or a piece of equipment and its count.
class BattleRewardInfo {
 public:
  static constexpr int32_t REWARDTYPE_CARD = 0;
  static constexpr int32_t REWARDTYPE_ITEM = 1;
  static constexpr int32_t REWARDTYPE_EQUIP = 2;

  int32_t type = 0;
  int32_t num = 0;
  int32_t itemId = 0;
  std::string name;
  bool isTips = true;
};

}  // namespace game
