#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

namespace game {

class MyLabel;

// What the tutorial draws over the game: a dim layer with a hole over the control to press, a border round the
// hole, a talk tip (head picture and text), a cursor that blinks at a spot or slides as a drag hint, and the
// skip button with its confirmation. Every show takes the container to draw into; a show with the values of
// the last one changes nothing, so the engine may repeat its calls on every pass.
class GuideView {
 public:
  static constexpr double STAGE_W = 960, STAGE_H = 640;
  static constexpr double LABEL_X = 245, LABEL_Y = 152;
  static constexpr const char* SKIP_CONFIRM = "跳过后指引将永远消失，真的要跳过吗？";

  GuideView();
  ~GuideView();

  void showMask(platform::DisplayObjectContainer* parent, double x = 0, double y = 0, double w = 0, double h = 0);
  void removeMask();
  void showMsg(platform::DisplayObjectContainer* parent, const std::string& text, double x, double y, bool listenTouch);
  void removeMsg();
  // The skip button alone (removeMsg takes it away again).
  void showSkip(platform::DisplayObjectContainer* parent);
  void showCursor(platform::DisplayObjectContainer* parent, double x, double y);
  void removeCursor();
  void showMove(platform::DisplayObjectContainer* parent, double x1, double y1, double x2, double y2);
  void removeMove();

  // --- parts, for the engine's placing and for tests ---------------------------------------------------
  const std::shared_ptr<platform::Sprite>& tip() const { return tip_; }
  const std::shared_ptr<platform::DisplayObject>& head() const { return head_; }
  const std::shared_ptr<MyLabel>& label() const { return label_; }
  const std::shared_ptr<platform::Sprite>& cursor() const { return cursor_; }
  const std::shared_ptr<platform::DisplayObject>& border() const { return border_; }
  const std::shared_ptr<platform::Button>& skipBtn() const { return skipBtn_; }
  const std::array<std::shared_ptr<platform::Quad>, 4>& masklayers() const { return masks_; }
  bool cursorShowing() const { return cursorShowing_; }
  bool moveShowing() const { return moveShowing_; }
  bool listening() const { return listening_; }

 private:
  void place(platform::DisplayObjectContainer* parent, const std::shared_ptr<platform::Quad>& quad);
  bool tipOnTop(platform::DisplayObjectContainer* parent) const;
  void listen(bool on);
  void onStageTouch(platform::Event& e);
  void onSkip(platform::Event& e);
  void startClip();
  void stopClip();

  std::shared_ptr<platform::Sprite> tip_;
  std::shared_ptr<platform::DisplayObject> head_;
  std::shared_ptr<MyLabel> label_;
  std::shared_ptr<platform::Sprite> cursor_;
  platform::MovieClipPtr clip_;
  std::shared_ptr<platform::DisplayObject> border_;
  std::shared_ptr<platform::Button> skipBtn_;
  std::array<std::shared_ptr<platform::Quad>, 4> masks_;
  std::shared_ptr<platform::Tween> tween_;

  double hole_[4] = {-1, -1, -1, -1};
  double points_[4] = {-1, -1, -1, -1};
  std::string text_;
  bool listening_ = false, moveShowing_ = false, cursorShowing_ = false;
  std::weak_ptr<platform::Stage> listenedStage_;  // the stage may go first at exit
};

}  // namespace game
