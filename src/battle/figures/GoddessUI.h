#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace platform {
class Image;
class Tween;
}  // namespace platform

namespace game {

class BattleCardInfo;
class Gauge9;
class MyLabel;

// A goddess's fury gauge on the top bar: her quality frame and small head, a bar of fury out of 1000 and the
// figure as text. A rising fury fills the bar from where it last stood, a falling one drops it at once; the
// text changes when the bar has arrived. The mirrored gauge fills from right to left.
class GoddessUI : public platform::Sprite {
 public:
  static constexpr int maxfury = 1000;
  static constexpr double TWEEN_TIME = 0.2;

  explicit GoddessUI(bool isFilp = false);
  ~GoddessUI() override;

  void setData(const std::shared_ptr<BattleCardInfo>& cardInfo);
  void setFuryText(int value);
  void dispose() override;

  const std::shared_ptr<platform::Image>& godBg() const { return godBg_; }
  const std::shared_ptr<platform::Image>& head() const { return head_; }
  const std::shared_ptr<platform::Image>& barBg() const { return barBg_; }
  const std::shared_ptr<Gauge9>& bar() const { return bar_; }
  const std::shared_ptr<MyLabel>& furyText() const { return text_; }
  double settledRatio() const { return ratio_; }

 private:
  void stopTween();

  std::shared_ptr<platform::Image> godBg_;
  std::shared_ptr<platform::Image> head_;
  std::shared_ptr<platform::Image> barBg_;
  std::shared_ptr<Gauge9> bar_;
  std::shared_ptr<MyLabel> text_;
  bool isFlip_;
  std::shared_ptr<BattleCardInfo> info_;
  std::shared_ptr<platform::Tween> tween_;
  double ratio_ = 0;
};

}  // namespace game
