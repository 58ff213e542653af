/*
 * Declares a sprite driven in a fixed order: setData loads a record and the starting figures, then
 * beginAnimate runs the count on display frames until the gain is used up or clear, setData or
 * dispose ends it.
 */
#pragma once
#include <memory>

#include "battle/BattleRewardPacker.h"
#include "platform/controls/List.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/Gauge.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The left half of the result screen: the fight's title, the gold, the experience counted up on the level
// bar over MAX_STEP display frames, and the loot in one sideways row.
class BattleReportInfoView : public platform::Sprite {
 public:
  static constexpr int MAX_STEP = 30;
  static constexpr const char* GROUP = "BattleReward";
  static constexpr const char* RESFIGHT_TITLE = "资源争夺战";

  BattleReportInfoView();
  ~BattleReportInfoView() override;

  void setData(const std::shared_ptr<BattleRewardPacker>& packer);
  void beginAnimate();
  void clear();
  bool counting() const { return counting_; }

  const MyLabelPtr& titleLabel() const { return title_; }
  const MyLabelPtr& goldLabel() const { return gold_; }
  const MyLabelPtr& expLabel() const { return exp_; }
  const std::shared_ptr<platform::Image>& goldIcon() const { return goldIcon_; }
  const std::shared_ptr<platform::Image>& expIcon() const { return expIcon_; }
  const MyLabelPtr& levelLabel() const { return level_; }
  const std::shared_ptr<Gauge>& expBar() const { return bar_; }
  const std::shared_ptr<platform::List>& lootList() const { return loot_; }
  int32_t barValue() const { return _curExpValue; }

  void dispose() override;

 private:
  void onFrame(platform::Event& event);
  void stopCount();
  void showBar(double max);
  void showIcons(bool gold, bool exp);
  std::shared_ptr<platform::Image> picture(const char* name, const char* item);

  // Null until setData gives a record; beginAnimate does nothing while it is.
  std::shared_ptr<BattleRewardPacker> packer_;
  MyLabelPtr title_, gold_, exp_, level_;
  std::shared_ptr<platform::Image> goldIcon_, expIcon_;
  std::shared_ptr<Gauge> bar_;
  // In the display tree only between setData and the next clear.
  std::shared_ptr<platform::List> loot_;
  bool counting_ = false;
  // Maximum the bar is drawn against while counting; replaced by _curLevelExpValue once it is
  // filled.
  int32_t _preLevelExpValue = 0;
  int32_t _curLevelExpValue = 0;
  int32_t _curExpValue = 0;
  // Gain still to be counted; the count ends when it is 0 or less.
  double _getExpValue = 0;
  double _stepExpValue = 0;
  // Gain counted so far, kept with its fraction and floored for the label.
  double _getAddExpValue = 0;
};

}  // namespace game
