#pragma once
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "social/friend/FriendInfo.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Avatar;

// One help-battle friend of the grid: name, card head (its tap shows the card's tip), level, life and attack,
// captain skill and the pulsing prompt. A tap chooses the friend once in the cell's life; a drag of 10 px or
// more chooses nothing.
class HelpListItemRenderer : public ListItemRenderer {
 public:
  static constexpr double CELL_W = 283, CELL_H = 230;
  static constexpr double DRAG_PX = 10;
  static constexpr double HEAD_SIZE = 75;
  static constexpr double PRESS_SCALE = 0.98;
  static constexpr double PULSE_SECONDS = 0.5;
  static constexpr int32_t NO_SKILL_TEXT = 283;

  HelpListItemRenderer();
  ~HelpListItemRenderer() override;

  void dispose() override;

  FriendInfoPtr friendInfo() const;
  bool sent() const { return sent_; }
  const std::shared_ptr<Avatar>& head() const { return head_; }
  const std::shared_ptr<platform::Sprite>& content() const { return content_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& skillLabel() const { return skill_; }
  const std::shared_ptr<MyLabel>& levelLabel() const { return level_; }
  const std::shared_ptr<MyLabel>& prompt() const { return prompt_; }

 protected:
  void initialize() override;
  void commitData() override;
  void touchHandler(platform::Event& event) override;

 private:
  bool overHead(const platform::Touch& t) const;
  void stopPulse();

  std::shared_ptr<platform::Sprite> content_;
  std::shared_ptr<platform::Image> plate_, back_, lifeIcon_, attackIcon_;
  std::shared_ptr<Avatar> head_;
  std::shared_ptr<MyLabel> name_, level_, life_, attack_, skill_, prompt_;
  std::shared_ptr<platform::Tween> pulse_;
  // The touch in progress: where it began, whether it became a drag, the selection at its start.
  double startX_ = 0, startY_ = 0;
  bool dragged_ = false, startSelected_ = false, onHead_ = false;
  int touchId_ = -1;
  bool sent_ = false;
};

}  // namespace game
