#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/tween/DelayedCall.h"
#include "session/SessionHooks.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The chat strip over every screen but the chat screen: up to five lines on the expanded town, else only the
// newest line, which fades out ten seconds after it came.
class ChatSmall : public platform::Sprite {
 public:
  static constexpr int LINES = 5;
  static constexpr double PITCH = 20, LABEL_W = 810, FADE_SECONDS = 0.3, SLIDE_SECONDS = 0.3, HIDDEN_X = -400;
  static constexpr double FADE_OUT_SECONDS = 10;
  static constexpr double STEP_ALPHA = 0.15;
  static constexpr double MARGIN_TOWN = 25, MARGIN_BATTLE = 56, MARGIN_OTHER = 10;

  ChatSmall();
  ~ChatSmall() override;

  void changeView(bool first);
  void collapse(bool value);
  bool isCollapse() const { return isCollapse_; }
  bool showOne() const { return showOne_; }
  void newLine(const ChatLine& line);

  // The bottom margin on a screen id.
  static double marginOf(const std::string& screenId);
  // The labels in the strip now, top first.
  std::vector<std::shared_ptr<MyLabel>> shownLabels() const;
  bool fadeOutPending() const { return static_cast<bool>(fadeOut_); }

  void dispose() override;

 private:
  static std::string activeId();
  bool shown(const std::shared_ptr<MyLabel>& l) const { return l && l->parent() == this; }
  void leaveAll();
  void displayLines();
  void place();
  void position();
  void cancelFadeOut();
  void setText(const std::shared_ptr<MyLabel>& label, const ChatLine& line);

  std::vector<std::shared_ptr<MyLabel>> order_;
  bool isCollapse_ = false;
  bool showOne_ = true;
  std::shared_ptr<platform::DelayedCall> fadeOut_;
};

}  // namespace game
