#pragma once
#include <functional>
#include <memory>

#include "platform/controls/Button.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// An inspire button (kind 0 gold, 1 diamonds) with its caption below; a touch anywhere on it counts.
class WorldBossSkillItem : public platform::Sprite {
 public:
  static constexpr double SIZE = 56;

  WorldBossSkillItem(int kind, std::function<void()> onTouch);
  int kind() const { return kind_; }
  const std::shared_ptr<platform::Button>& button() const { return button_; }
  const std::shared_ptr<MyLabel>& caption() const { return caption_; }

 private:
  void onTouchEvent(platform::Event& e);

  int kind_;
  std::function<void()> onTouch_;
  std::shared_ptr<platform::Button> button_;
  std::shared_ptr<MyLabel> caption_;
};

}  // namespace game
