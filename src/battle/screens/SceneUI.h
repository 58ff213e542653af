#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "uikit/controls/FixedSizeSprite.h"

namespace platform {
class Button;
class Event;
class Scale9Image;
class Sprite;
class Tween;
}  // namespace platform

namespace game {

class BattleSceneCtrlBase;
class BattleSceneModel;
class BattleTopUIBase;

// The interface layer over the field: the top bar of the screen's kind, the next-wave control between waves
// and, in the internal test mode only, a panel to skip, pause, hide it and replay. It passes the controls'
// requests to the battle controller.
class SceneUI : public FixedSizeSprite {
 public:
  SceneUI(BattleSceneCtrlBase* ctrl, int32_t showBout);
  ~SceneUI() override;

  BattleTopUIBase* getTopUI() const { return topUI_.get(); }
  void showPlayctrl(bool show);
  void addGoods(int32_t goodstype);
  void dispose() override;

  bool built() const { return built_; }
  platform::Sprite* playCtrl() const { return playCtrl_.get(); }
  platform::Button* nextButton() const { return nextBtn_.get(); }
  platform::Scale9Image* tapArea() const { return tapArea_.get(); }
  platform::Sprite* panel() const { return panel_.get(); }
  // Skip, pause, hide, replay; null outside the test mode.
  platform::Button* panelButton(size_t i) const { return i < buttons_.size() ? buttons_[i].get() : nullptr; }
  bool pulsing() const { return pulse_ != nullptr; }

 private:
  void onStage(platform::Event& e);
  void build();
  void onPause(platform::Event& e);
  void onNextTouch(platform::Event& e);
  void onSkip(platform::Event& e);
  void onPauseBtn(platform::Event& e);
  void onHide(platform::Event& e);
  void onReplay(platform::Event& e);
  void setPauseLabel();
  void startPulse();
  void stopPulse();
  BattleSceneModel& model() const;

  BattleSceneCtrlBase* ctrl_;
  int32_t showBout_;
  bool built_ = false;
  bool asked_ = false;
  std::shared_ptr<BattleTopUIBase> topUI_;
  std::shared_ptr<platform::Sprite> playCtrl_;
  std::shared_ptr<platform::Button> nextBtn_;
  std::shared_ptr<platform::Scale9Image> tapArea_;
  std::shared_ptr<platform::Sprite> panel_;
  std::array<std::shared_ptr<platform::Button>, 4> buttons_;
  std::shared_ptr<platform::Tween> pulse_;
};

}  // namespace game
