#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/BattleRewardInfo.h"

namespace game {

class Order;

// The loot of one fight: experience, gold, the four result boxes and the merged loot lines.
class BattleRewardPacker {
 public:
  int32_t countDown = 0;
  double getexp = 0;
  int32_t goldnum = 0;
  std::optional<std::vector<int32_t>> boxList;  // none until a body is read
  std::vector<std::shared_ptr<BattleRewardInfo>> goodsList;
  int32_t recordId = 0;

  // A body that ends inside a field gives false and leaves the record as it was.
  bool ReadData(Order& data, bool hasCountDown = true);
  // The tapped box takes the reward actually received (box 0).
  void resetBox(int32_t clickIndex);
  bool hasReward() const { return boxList && !boxList->empty() && (*boxList)[0] != 0; }
};

}  // namespace game
