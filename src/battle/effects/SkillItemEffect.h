#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

namespace platform {
class Event;
}

namespace game {

// One effect clip: a frame sequence loaded by name from an atlas of its own (SkillItemManager), placed by a
// pivot and timed by the wall clock and the battle speed level. Not a display object: it owns at most one clip,
// which it puts into its container. Hold it by std::shared_ptr (its loads and frame listening refer back to it).
//   auto e = std::make_shared<SkillItemEffect>(x, 0, y, 0, 0, 120, "camp_Learn");
//   e->setContainer(panel); e->setFinishedCallback(next); e->play();
class SkillItemEffect : public std::enable_shared_from_this<SkillItemEffect> {
 public:
  // time, removeAfterEnd, mcType, playRightNow and rotation have no effect; loopTimes 0 or less loops.
  explicit SkillItemEffect(int32_t x = 0, int32_t offsetX = 0, int32_t y = 0, int32_t offsetY = 0, int32_t time = 0,
                           int32_t _delay = 120, std::string mcName = "", bool removeAfterEnd = true,
                           int32_t loopTimes = 1, std::string mcType = "skill", bool isAutoDispose = true,
                           bool playRightNow = true, std::function<void()> finishCall = {}, double rotation = 0);
  ~SkillItemEffect();
  SkillItemEffect(const SkillItemEffect&) = delete;
  SkillItemEffect& operator=(const SkillItemEffect&) = delete;

  // Loads the atlas and shows the clip; the finished callback may run before this returns.
  void play();
  void setContainer(std::shared_ptr<platform::DisplayObjectContainer> container) { container_ = container; }
  // Kept here; the clip takes them at the next frameUpdate().
  void setX(double v) { x_ = v; }
  void setY(double v) { y_ = v; }
  double x() const { return x_; }
  double y() const { return y_; }
  // The clip's bounds in its container; 0 before it is shown.
  double width() const;
  double height() const;
  void flipX() { mirror_ = -1; }
  void rotate(double radians) { rotation_ = radians; }
  double getRotate() const { return rotation_; }
  void setFinishedCallback(std::function<void()> f) { finishCall_ = std::move(f); }
  void setLoadFinished(std::function<void()> f) { loadFinished_ = std::move(f); }
  void setNeedCallback(bool value) { needCallback_ = value; }
  // Writes position, scale (times the mirror) and rotation to the clip.
  void frameUpdate();
  // Ends the clip and runs the finished callback once (when wanted); later calls do nothing.
  void dispose();

  const std::string& name() const { return mcName_; }
  int32_t scale() const { return scale_; }
  bool isDisposed() const { return disposed_; }
  bool isLooping() const { return looping_; }
  const platform::MovieClipPtr& clip() const { return clip_; }

 private:
  void show();
  void onFrame(platform::Event& e);
  // Takes the clip off the screen and out of the scheduler.
  void dropClip();
  void stopListening();

  std::string mcName_;
  double x_, y_;
  int32_t offsetX_, offsetY_;
  int32_t delay_;
  int32_t loopTimes_;
  bool looping_;
  bool isAutoDispose_;
  double rotation_ = 0;
  int32_t scale_ = 2;
  int32_t mirror_ = 1;
  bool needCallback_ = true;
  std::function<void()> finishCall_;
  std::function<void()> loadFinished_;
  std::weak_ptr<platform::DisplayObjectContainer> container_;
  int64_t startTime_ = 0;
  platform::MovieClipPtr clip_;
  bool listening_ = false;
  bool playing_ = false;
  bool disposed_ = false;
};

using SkillItemEffectPtr = std::shared_ptr<SkillItemEffect>;

}  // namespace game
