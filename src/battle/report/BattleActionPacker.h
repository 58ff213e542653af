#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "battle/report/BattleActionInfo.h"

namespace game {

class Order;

// A report's action stream: the records in order, the pointer the playback moves and the positions dead at
// the end of the fight.
class BattleActionPacker {
 public:
  using ActionPtr = std::shared_ptr<BattleActionInfo>;

  std::vector<ActionPtr> actionPacker;
  std::set<int32_t> deathDic;
  int32_t curAction = -1;
  int32_t isLeft = 0;

  // Records until the body ends.
  void readData(Order& body);
  void clone(const BattleActionPacker& other);
  bool isDeath(int32_t pos) const { return deathDic.count(pos) != 0; }
};

}  // namespace game
