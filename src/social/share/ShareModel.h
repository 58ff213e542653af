#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One reward of an invitation step: a card (type 0) or an item, with its count.
struct ShareGift {
  int32_t id = 0;
  int32_t num = 0;
  int32_t type = 0;
};

// The invite code of the signed-in role and the gift of each invitation level.
class ShareModel {
 public:
  static constexpr int32_t DIAMOND_ID = 10004;
  static constexpr int32_t GOLD_ID = 10001;
  static constexpr int32_t STAMINA_ID = 10005;
  static constexpr const char* GIFT_COEF = "InviteFriendSys_Gift_";

  static ShareModel& getInstance();

  const std::array<std::string, 5> tabList = {"20级奖励", "30级奖励", "40级奖励", "60级奖励", "80级奖励"};
  const std::array<int32_t, 5> levelList = {20, 30, 40, 60, 80};

  std::string getCode() const;
  // The items of the step's gift row, then its diamonds, gold and stamina; empty for an unknown step or row.
  std::vector<ShareGift> getGift(int index) const;
};

}  // namespace game
