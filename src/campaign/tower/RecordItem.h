#pragma once
#include <memory>
#include <optional>
#include <string>

#include "battle/BattleRewardInfo.h"
#include "platform/controls/List.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class BattleRewardPacker;
class TowerModel;

// One swept floor's record: its title, gold, experience, loot row and box reward. Not touchable.
class RecordItem : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 333;

  RecordItem();
  void dispose() override;

  // "一" ... "九", "十", "十一" ... "九十九"; other numbers in digits.
  static std::string chineseNumber(int32_t n);
  // The box reward of a record: its first box from "secretboxPerfect" for a perfect floor, else "secretbox".
  static std::optional<BattleRewardInfo> boxReward(const BattleRewardPacker& record, const TowerModel& model);

  const MyLabelPtr& title() const { return title_; }
  const MyLabelPtr& lootCaption() const { return lootCaption_; }
  const MyLabelPtr& boxCaption() const { return boxCaption_; }
  const std::shared_ptr<platform::List>& lootRow() const { return loot_; }
  const std::shared_ptr<platform::List>& boxCell() const { return box_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  std::shared_ptr<platform::List> row(double width);

  std::shared_ptr<platform::Image> bg_;
  MyLabelPtr title_, gold_, exp_, lootCaption_, boxCaption_;
  std::shared_ptr<platform::List> loot_, box_;
};

}  // namespace game
