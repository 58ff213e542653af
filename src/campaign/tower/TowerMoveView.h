#pragma once
#include <array>
#include <memory>

#include "campaign/tower/TowerBarrier.h"
#include "campaign/tower/TowerBody.h"
#include "campaign/tower/TowerHead.h"
#include "campaign/tower/TowerNextPassArrow.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "shell/timer/TimerDriver.h"

namespace game {

class TowerModel;

// The climb of the shown layer: the head on the floor last cleared, markers for the next five floors in a
// zig-zag by floor parity, the arrow over the next floor. A reset slides the floors down two at a time.
class TowerMoveView : public platform::Sprite {
 public:
  static constexpr double towerInitPos = -250;
  static constexpr double towerMovePos = 0;
  static constexpr double SLIDE = 268;
  static constexpr int64_t SLIDE_MS = 300;
  static constexpr int SLOTS = 6;

  explicit TowerMoveView(TowerModel& model);
  ~TowerMoveView() override;

  // The tap rule for a floor: the next floor fights, the head does nothing, any other floor is refused.
  void towerHeadClick(int32_t floor);
  void restMove();
  void dispose() override;

  int32_t curBarrier() const { return curBarrier_; }
  int32_t curLevel() const { return curLevel_; }
  int32_t moveNum() const { return moveNum_; }
  const std::array<std::shared_ptr<TowerBarrier>, SLOTS>& avatarList() const { return avatarList_; }
  const std::shared_ptr<TowerHead>& head() const { return head_; }
  const std::shared_ptr<TowerNextPassArrow>& arrow() const { return arrow_; }
  const std::shared_ptr<TowerBody>& body() const { return body_; }
  bool sliding() const { return slideTimer_; }

 private:
  void initData();
  void setAvatarListPos();
  void restween();
  void onStepDone();
  void onProgress(platform::Event&);
  void onMarkerTouch(platform::Event& event);
  void stopSlide();

  TowerModel& model_;
  int32_t curBarrier_ = 0;
  int32_t curLevel_ = 1;
  int32_t moveNum_ = 0;
  bool setstate_ = true;
  double playerGuid_ = 0;
  std::shared_ptr<TowerBody> body_;
  std::array<std::shared_ptr<TowerBarrier>, SLOTS> avatarList_;
  std::shared_ptr<TowerHead> head_;
  std::shared_ptr<TowerNextPassArrow> arrow_;
  std::shared_ptr<platform::Tween> slide_;
  bool slideTimer_ = false;
  bool listening_ = false;
};

}  // namespace game
