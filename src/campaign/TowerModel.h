#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "session/models/IModenDispose.h"

namespace game {

class BattleRewardPacker;

// One line of the mop-up totals: gold (type -1), experience (type -2), then one per kind of goods.
struct TowerTotalReward {
  std::string name;
  int64_t num = 0;
  int32_t type = 0;
  int32_t itemId = 0;
};

// One entry of the tower call-board (board type 26).
struct TowerNotice {
  int32_t mActorId = 0;
  std::string mActorName;
  int32_t tax = 0;
  int32_t type = 0;
};

// The texts that head the result of a tower fight.
struct TowerInfoDes {
  std::string layer;
  std::string level;
};

// Both towers' progress as the server last reported it (163), the layer chosen in each, the running mop-up,
// and the floor arithmetic of the tower screens and fights. Every read of a progress array or flag list is
// bounds-checked: a missing element reads 0 (not perfect).
class TowerModel : public platform::EventDispatcher, public IModenDispose {
 public:
  static constexpr int32_t NUMBER = 50;
  static constexpr int32_t NUMBER_1 = 10;
  static constexpr int32_t TotalLayer = 8;
  static constexpr int32_t Tower_Easy = 0;
  static constexpr int32_t Tower_Dif = 1;

  static constexpr const char* UPDATE_TOWER_MESSAGE = "update_tower_message";  // std::vector<int32_t> trial array
  static constexpr const char* Tower_Layer_change = "Tower_Layer_change";
  static constexpr const char* TotalReward_change = "totalReward_change";
  static constexpr const char* Back_faillReason = "back_faillReason";
  static constexpr const char* UPDATA_NOTICE = "updata_notice";  // std::vector<TowerNotice>
  static constexpr const char* STAMINA_TOAST = "体力不足";

  // The tower shown and its floors per layer; the tower buttons write both.
  int32_t towerType = Tower_Easy;
  int32_t number = NUMBER;
  // Floors cleared in the current layer when the last reset was asked.
  int32_t preRestLevel = 0;

  // --- stored by message 163 ------------------------------------------------------------------------------
  const std::vector<int32_t>& messageTower() const { return messageTower_; }
  const std::vector<int32_t>& messageTower_1() const { return messageTower1_; }
  // Remembers the previous reset count and stores; raises nothing.
  void setMessageTower(std::vector<int32_t> list);
  // The same, then "update_tower_message" with the trial array.
  void setMessageTower_1(std::vector<int32_t> list);
  const std::optional<std::vector<std::string>>& perfectList() const { return perfectList_; }
  const std::optional<std::vector<std::string>>& perfectList_1() const { return perfectList1_; }
  void setPerfectList(std::vector<std::string> flags) { perfectList_ = std::move(flags); }
  void setPerfectList_1(std::vector<std::string> flags) { perfectList1_ = std::move(flags); }

  // --- chosen layers, mop-up, call-board ------------------------------------------------------------------
  int32_t selectLevel() const { return selectLevel_; }
  int32_t selectLevel_1() const { return selectLevel1_; }
  void setSelectLevel(int32_t layer);
  void setSelectLevel_1(int32_t layer);
  std::vector<std::shared_ptr<BattleRewardPacker>> sweepInfoList;
  const std::optional<std::vector<TowerTotalReward>>& totalReward() const { return totalReward_; }
  void setTotalReward(std::vector<TowerTotalReward> totals);
  int32_t faillReason() const { return faillReason_; }
  // Stores the code of a refused sweep: -4 shows the stamina toast; any code but 1 and 3 is announced.
  void setFaillReason(int32_t code);
  const std::vector<TowerNotice>& noticeData() const { return noticeData_; }
  void setNoticeData(std::vector<TowerNotice> list);

  // --- floor arithmetic of the tower shown ----------------------------------------------------------------
  int32_t getLevel() const;
  int32_t getNowLevel() const;
  int32_t getCurrenBarrier() const;
  int32_t getnextLevel() const;
  int32_t getcurrenOpenBarrier() const;
  // Whether floor index (1..number) of the current layer is perfect-cleared; also sets RewardInfo::isPerfect.
  bool getPerfectList(int32_t index) const;
  TowerInfoDes getTowerInfoDes() const;
  int32_t getTowerCount() const { return at(messageTower_, 9); }
  bool isReset() const { return raised(prevReset_, messageTower_); }
  bool isReset_1() const { return raised(prevReset1_, messageTower1_); }

  void dispose() override {}

  // The element of an array, 0 when it is out of range.
  static int32_t at(const std::vector<int32_t>& list, int64_t index);

 private:
  const std::vector<int32_t>& progress() const { return towerType == Tower_Dif ? messageTower1_ : messageTower_; }
  static bool raised(int32_t previous, const std::vector<int32_t>& list);

  std::vector<int32_t> messageTower_;
  std::vector<int32_t> messageTower1_;
  std::optional<std::vector<std::string>> perfectList_;
  std::optional<std::vector<std::string>> perfectList1_;
  int32_t selectLevel_ = 0;
  int32_t selectLevel1_ = 0;
  std::optional<std::vector<TowerTotalReward>> totalReward_;
  int32_t faillReason_ = 0;
  std::vector<TowerNotice> noticeData_;
  int32_t prevReset_ = -1;
  int32_t prevReset1_ = -1;
};

}  // namespace game
