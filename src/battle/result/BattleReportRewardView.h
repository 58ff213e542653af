#pragma once
#include <array>
#include <memory>
#include <optional>

#include "battle/BattleRewardPacker.h"
#include "battle/result/BattleRewardBox.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/render/Geom.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The right half of the result screen: the result word stamped onto the panel, the four reward boxes of
// which the player opens one, the OK button with its countdown and, in an automatic campaign series, the
// seconds left before the next fight.
class BattleReportRewardView : public platform::Sprite {
 public:
  static constexpr int64_t SHOW_ANIMATE_DELAY = 400;
  static constexpr int32_t AUTO_TIME_NUM = 5;
  static constexpr int32_t REWARD_TIME = 30;
  static constexpr int64_t REVEAL_DELAY = 500;
  static constexpr int64_t CLOSE_DELAY = 2000;
  static constexpr double BOX_X = 52, BOX_Y = 350, BOX_GAP = 85;

  BattleReportRewardView();
  ~BattleReportRewardView() override;

  // The word picture of a result; a level outside 0 to 2 takes the small result's word.
  static const char* resultWord(bool failed, int32_t level);

  void setData(const std::shared_ptr<BattleRewardPacker>& packer);
  void beginAnimate();
  void beginRewardTimer();
  void stopRewardTimer();
  void beginCloseTimer();
  // The automatic pick: a box drawn at random opens as if tapped.
  void selectBox();
  std::shared_ptr<platform::Button> getCloseBtn() const { return ok_; }
  std::optional<platform::Rectangle> getBoxsRect(platform::DisplayObject* parent) const;

  const std::array<BattleRewardBoxPtr, 4>& boxes() const { return boxes_; }
  const std::shared_ptr<platform::Image>& resultWordBg() const { return wordBg_; }
  const std::shared_ptr<platform::Image>& resultWordImage() const { return word_; }
  const std::shared_ptr<EffectObject>& light() const { return light_; }
  const MyLabelPtr& autoLabel() const { return autoLabel_; }
  bool canSelectBox() const { return canSelectBox_; }
  bool isAuto() const { return isAuto_; }
  int32_t rewardTime() const { return _rewardTime; }

  void dispose() override;

 private:
  void onClickBox(platform::Event& event);
  void onOk(platform::Event& event);
  void onStamp();
  void onRewardTick();
  void onCloseTick();
  void onAutoTick();
  void onReveal();
  void closeCallback();
  void foucsDelay();
  void listenBoxes(bool on);
  void removeTimers();

  std::shared_ptr<BattleRewardPacker> packer_;
  std::array<BattleRewardBoxPtr, 4> boxes_;
  std::shared_ptr<platform::Image> wordBg_;
  std::shared_ptr<platform::Image> word_;
  std::shared_ptr<EffectObject> light_;
  std::shared_ptr<platform::Button> ok_;
  MyLabelPtr autoLabel_;
  bool isAuto_ = false;
  int32_t autoNum_ = AUTO_TIME_NUM;
  int32_t _rewardTime = REWARD_TIME;
  bool canSelectBox_ = true;
  int32_t _closeTimer = 0;
  int32_t openedIndex_ = -1;
  bool foucsDelayPending_ = false;
};

}  // namespace game
