#pragma once
#include <array>
#include <memory>

#include "campwar/campwar/PlayerInfo.h"
#include "platform/display/Image.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Avatar;

// One same-level player: five lead-card heads, the battle goddess with its level and frame, the name (a tap
// opens the chat menu), the level, the camp and the combat power.
class SameItem : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 820, HEIGHT = 110;
  static constexpr int HEADS = 5;

  SameItem();
  ~SameItem() override;

  const std::array<std::shared_ptr<Avatar>, HEADS>& heads() const { return heads_; }
  const std::shared_ptr<platform::Image>& godFrame() const { return godFrame_; }
  const std::shared_ptr<platform::Image>& godHead() const { return godHead_; }
  const std::shared_ptr<MyLabel>& godLevel() const { return godLv_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& campLabel() const { return camp_; }
  const std::shared_ptr<MyLabel>& levelLabel() const { return level_; }
  const std::shared_ptr<MyLabel>& fightLabel() const { return fight_; }
  // The frame picture shown behind the goddess head.
  const std::string& godFrameName() const { return godFrameName_; }

  void dispose() override;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void onNameTouch(platform::Event& event);

  std::array<std::shared_ptr<Avatar>, HEADS> heads_;
  std::shared_ptr<platform::Image> godFrame_, godHead_, godLvBg_;
  std::shared_ptr<MyLabel> godLv_, name_, level_, camp_, fight_;
  std::string godFrameName_;
  PlayerInfoPtr player_;
};

}  // namespace game
