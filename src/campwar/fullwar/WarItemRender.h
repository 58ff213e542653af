#pragma once
#include <memory>
#include <string>

#include "arena/WarNode.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/icons/Avatar.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One opponent of the lists: portrait, name, level digits, military rank, power and the day's figures; an
// opponent already met carries its replay, a won one the perfect mark. Every part is redrawn for each record.
class WarItemRender : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 375, HEIGHT = 129;
  static constexpr const char* REPLAY_TEXT = "查看战报";

  WarNodePtr info;

  const std::shared_ptr<Avatar>& avatar() const { return avatar_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& powerLabel() const { return power_; }
  const std::shared_ptr<MyLabel>& killsLabel() const { return kills_; }
  const std::shared_ptr<MyLabel>& defenceLabel() const { return defence_; }
  const std::shared_ptr<MyLabel>& rankNameLabel() const { return rankName_; }
  const std::shared_ptr<platform::Image>& rankIcon() const { return rankIcon_; }
  const std::shared_ptr<platform::Image>& perfectMark() const { return perfect_; }
  const std::shared_ptr<platform::Button>& replayButton() const { return replay_; }
  // The level digits shown, "" when none.
  const std::string& levelDigits() const { return levelDigits_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  std::shared_ptr<Avatar> avatar_;
  std::shared_ptr<MyLabel> name_, power_, kills_, defence_, rankName_;
  std::shared_ptr<platform::Image> rankIcon_, perfect_;
  std::shared_ptr<platform::Sprite> level_;
  std::shared_ptr<platform::Button> replay_;
  std::string levelDigits_;
};

}  // namespace game
