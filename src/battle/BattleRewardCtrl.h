#pragma once
#include <memory>

#include "battle/BattleRewardPacker.h"

namespace game {

// The result screen's controller, as far as the battle messages need it: it keeps the loot of the last
// fight and shows "SCREEN_BATTLE_REPORT".
class BattleRewardCtrl {
 public:
  static constexpr const char* SCREEN_BATTLE_REPORT = "SCREEN_BATTLE_REPORT";
  static BattleRewardCtrl& getInstance();

  const std::shared_ptr<BattleRewardPacker>& rewardPacker() const { return packer_; }
  // Keeps the record and shows the result screen (already shown: it stays, with the new record).
  void setRewardPacker(std::shared_ptr<BattleRewardPacker> packer);
  // The result screen with an empty record whose countdown is countDown seconds.
  void openRewardWnd(bool isFailed, int32_t countDown);
  bool lastFailed() const { return failed_; }

 private:
  std::shared_ptr<BattleRewardPacker> packer_;
  bool failed_ = false;
};

}  // namespace game
