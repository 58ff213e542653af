#pragma once
#include <memory>
#include <set>
#include <vector>

#include "campaign/TowerModel.h"
#include "platform/controls/List.h"
#include "platform/display/Sprite.h"

namespace game {

class BattleRewardPacker;

// The mop-up's records, highest floor first, and the run's totals of gold, experience and goods.
class RecordListView : public platform::Sprite {
 public:
  static constexpr double WIDTH = 333, HEIGHT = 460;

  explicit RecordListView(TowerModel& model);
  // Sorts the records, shows them and merges the records not yet counted into the totals.
  void updateList(std::vector<std::shared_ptr<BattleRewardPacker>>& records);
  // Empties the model's records and cuts the totals back to gold and experience.
  void reset();

  const std::shared_ptr<platform::List>& list() const { return list_; }
  const std::vector<TowerTotalReward>& totals() const { return totals_; }
  // Adds the count to the entry of the same type and id, or appends one.
  static void merge(std::vector<TowerTotalReward>& totals, int32_t type, int32_t itemId, int64_t num);

 private:
  static std::vector<TowerTotalReward> fresh();

  TowerModel& model_;
  std::shared_ptr<platform::List> list_;
  std::vector<TowerTotalReward> totals_;
  std::set<const BattleRewardPacker*> counted_;
  // Holds the counted records, so that no address is reused while it is in counted_.
  std::vector<std::shared_ptr<BattleRewardPacker>> kept_;
};

}  // namespace game
