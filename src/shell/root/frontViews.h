#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/controls/ItemRenderer.h"
#include "platform/controls/List.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace game {

// The topmost layer: the curtain that covers screen changes, the wait indicator of unanswered requests, the
// network watch behind GameConfig::isActived, the developer debug list, and the developer buttons of a
// desktop test build.
class frontViews : public platform::Sprite {
 public:
  static constexpr int64_t CURTAIN_MS = 250;
  static constexpr double OVERHANG = 80;
  static constexpr int64_t WAIT_HIDE_MS = 5000;
  static constexpr int64_t DEBUG_REFRESH_MS = 500;
  // The debug row's top: in the band above the chat screen's tabs, where the chat (which opens the list) shows
  // nothing.
  static constexpr double DEBUG_Y = 48;

  // Builds the wait box of the UI kit with its text; a plain dark box stands in until that kit is wired.
  static inline std::function<std::shared_ptr<platform::DisplayObject>(const std::string&)> createLoadBox;
  // The cell of the debug list (the developer tools' renderer); the list's plain cell without them.
  static inline std::function<platform::ItemRendererPtr()> createDebugCell;

  // Checks the network; when it is available builds the wait indicator and runs init().
  frontViews();
  ~frontViews() override;

  // Starts the launch music; adds the developer buttons on a desktop test build.
  void init();

  // Curtain
  void fadeIn();
  // Opens the curtain. Ignored while a completion function waits for the curtain to close: the open that
  // handed it over would otherwise never be shown.
  void fadeOut();
  void start();
  void stop();
  bool isTransiting() const { return transiting_; }
  // Moving towards closed (and not closed yet).
  bool isClosing() const { return transiting_ && direction_ == Direction::Closing; }
  // Runs once, on the next frame at which the curtain is fully closed.
  void setCompleteFunction(std::function<void()> f) { complete_ = std::move(f); }
  bool hasCompleteFunction() const { return static_cast<bool>(complete_); }
  void removeMask();

  // Wait indicator
  void setLoadMcstate(bool show);

  // Debug list
  void showTest(bool on);
  void showMsg(const std::string& text);

  // What tests look at.
  bool waitVisible() const;
  bool hasWaitIndicator() const { return static_cast<bool>(waitBox_); }
  bool maskOn() const;
  bool curtainShown() const { return left_ && left_->parent() == this; }
  double leftX() const { return left_ ? left_->x() : 0; }
  double rightX() const { return right_ ? right_->x() : 0; }
  bool centreVisible() const { return baby_ && baby_->parent() == this && baby_->visible(); }
  bool debugListOpen() const { return static_cast<bool>(debugBox_); }
  const std::shared_ptr<platform::List>& debugList() const { return debugList_; }
  std::string debugLine() const;
  const std::shared_ptr<platform::Quad>& testToolButton() const { return devButtons_[0]; }
  const std::shared_ptr<platform::Quad>& mainSceneButton() const { return devButtons_[1]; }
  const std::shared_ptr<platform::TextField>& touchReadout() const { return touchReadout_; }

  // The network rule: iOS always; else an active "wifi" or "mobile" interface; on a desktop any interface.
  static void evaluateNetwork();

 private:
  void buildCurtain();
  void place(double progress);
  void onFrame();
  void hookFrames(bool on);
  void onNetworkChange(platform::Event&);
  void addDeveloperButtons();
  void onDevButtonTouch(platform::Event& e);
  void onStageTouch(platform::Event& e);
  void onRuntimeFrame(platform::Event& e);
  void watchTextureMemory(bool on);

  enum class Direction { Closing, Opening };
  std::shared_ptr<platform::Quad> mask_;
  std::shared_ptr<platform::DisplayObject> left_;
  std::shared_ptr<platform::DisplayObject> right_;
  std::shared_ptr<platform::DisplayObject> baby_;
  Direction direction_ = Direction::Closing;
  int64_t startTime_ = 0;
  bool transiting_ = false;
  bool framesOn_ = false;
  std::function<void()> complete_;

  std::shared_ptr<platform::DisplayObject> waitBox_;
  uint32_t hideTimer_ = 0;

  std::shared_ptr<platform::Sprite> debugBox_;
  std::shared_ptr<platform::List> debugList_;
  std::vector<platform::DataItem> pending_;
  bool memoryWatch_ = false;
  size_t textureBytes_ = 0;

  std::shared_ptr<platform::Quad> devButtons_[2];
  std::shared_ptr<platform::TextField> touchReadout_;
  std::weak_ptr<platform::Stage> touchStage_;

  bool watching_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
