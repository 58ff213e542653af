#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleRewardPacker.h"
#include "shell/modulebase/AModuleCtrl.h"

namespace game {

// The result screen's controller: it keeps the loot of the last fight, shows it on "SCREEN_BATTLE_REPORT" (or
// on the screen already up), decides where the player goes when the screen closes (the campaign map, the next
// automatic campaign fight, or the feature the fight was started from), and offers the help-battle friend of a
// campaign fight as a friend once the player is back on the map.
class BattleRewardCtrl : public AModuleCtrl {
 public:
  static constexpr const char* SCREEN_BATTLE_REPORT = "SCREEN_BATTLE_REPORT";
  static constexpr const char* OPEN_FROM_BATTLE = "openFromBattle";
  static constexpr int32_t DEFAULT_STAMINA = 6;
  static BattleRewardCtrl& getInstance();
  BattleRewardCtrl();

  const std::shared_ptr<BattleRewardPacker>& rewardPacker() const { return packer_; }
  // Keeps the record (replacing the last one whole); the screen already built shows it at once, else the
  // screen opens.
  void setRewardPacker(std::shared_ptr<BattleRewardPacker> packer);
  // The result screen with an empty record whose countdown is countDown seconds. The result itself is read
  // from the playback model.
  void openRewardWnd(bool isFailed, int32_t countDown = 0);
  // Leaves the result screen; isAuto is the campaign auto-fight switch as the reward panel took it.
  void closeBattleWnd(bool isAuto);
  // The friend prompt for the help-battle friend of the last campaign fight, at most once per friend per run.
  void addFriend();

  // Set when a campaign result closes outside an automatic series; the campaign map reads it.
  bool needAddFriend = false;

 private:
  void sendAutoOrder();

  std::shared_ptr<BattleRewardPacker> packer_;
  // Actor ids offered as friends this run; never emptied.
  static inline std::vector<int32_t> _friendAddCache;
  friend struct BattleRewardCtrlTestAccess;
};

}  // namespace game
