#pragma once
#include <cstdint>
#include <vector>

#include "campwar/campwar/PlayerInfo.h"

namespace game {

// The same-level players (399): the server's total and the shown list, with the players the panel keeps.
class SamePlayerModel {
 public:
  static SamePlayerModel& getInstance();
  int32_t totalNum = 0;
  std::vector<PlayerInfoPtr> playerList;
  std::vector<PlayerInfoPtr> lockPlayerList;
};

// The same-level panel's controller: told when the total and the list change. The panel comes with chat.
class SamePlayerCtrl {
 public:
  static SamePlayerCtrl& getInstance();
  void setTotal();
  void setData();
  int32_t totals() const { return totals_; }
  int32_t lists() const { return lists_; }

 private:
  int32_t totals_ = 0, lists_ = 0;
};

}  // namespace game
