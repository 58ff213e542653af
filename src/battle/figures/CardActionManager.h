#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/figures/ActionParam.h"
#include "platform/render/Geom.h"

namespace platform {
class DisplayObject;
class Tween;
}  // namespace platform

namespace game {

// Animates one card avatar by numbered presets: seven short poses inside its figure, the endless walk pulse,
// and the move and move back of the whole figure (the avatar's parent), optionally trailed by four fading
// copies. Every duration is divided by a multiple of the battle speed; all motion runs on the display tree's
// juggler. Whatever a manager started is cancelled when it is disposed: no pose, move, copy or callback runs
// on after its avatar is gone.
class CardActionManager {
 public:
  static constexpr int32_t CARD_ACTION_WALK = 100000;
  static constexpr int32_t CARD_ACTION_MOVE = 100001;
  static constexpr int32_t CARD_ACTION_MOVE_BACK = 100002;
  static constexpr double BASE_WIDTH = 102;
  static constexpr double BASE_HEIGHT = 130;
  static constexpr double SPEED = 1;
  static constexpr double SPEED2x = 1.8;
  static constexpr double SPEED3x = 2.4;

  // Records the target's begin pose now.
  static std::unique_ptr<CardActionManager> create(platform::DisplayObject* target);
  explicit CardActionManager(platform::DisplayObject* target);
  ~CardActionManager();
  CardActionManager(const CardActionManager&) = delete;
  CardActionManager& operator=(const CardActionManager&) = delete;

  // Sets both multiples from the speed level and starts the preset; unknown ids start nothing.
  void runAction(const ActionParam& param);
  // The begin pose back: position and pivot too when isComplete; a running walk stops.
  void reset(bool isComplete = true);
  // reset(true), then every tween on the avatar ends (a death fade included).
  void stopAction();
  // stopAction, cancels what this manager still runs, forgets the target.
  void dispose();

  double mul() const { return mul_; }
  double mul1() const { return mul1_; }
  bool walking() const { return walk_ != nullptr; }

 private:
  struct Step;
  void runPose(int32_t id, bool isLeft);
  void runWalk(bool isLeft);
  void walkCycle();
  void moveOrShadow(const ActionParam& param);
  void showShadow(platform::DisplayObject* figure, platform::Point from, double scaleX, double scaleY, double rotation,
                  platform::Point to);
  void stopWalk();
  double poseWidth() const;
  double poseHeight() const;

  platform::DisplayObject* target_;
  double _beginX = 0, _beginY = 0, _beginWidth = 0, _beginHeight = 0, _beginPivotX = 0, _beginPivotY = 0;
  double _beginRotation = 0, _beginScaleX = 1, _beginScaleY = 1, _beginAlpha = 1;
  double mul_ = 1;
  double mul1_ = 1.6;
  std::shared_ptr<platform::Tween> walk_;
  // Cleared at dispose: callbacks of poses, moves and copies still queued find it and do nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
