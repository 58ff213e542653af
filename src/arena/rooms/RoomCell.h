#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "arena/WarNode.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/icons/Avatar.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The drawing every domain room cell shares: the take or challenge button, the occupant's portrait (or the
// empty frame with "nohead"), the name, the detail lines of tiers 1 to 3 and the room's rate.
class RoomCell : public platform::Sprite {
 public:
  struct Look {
    double width = 318, height = 130;
    bool details = true;      // level, power and rank lines
    bool rush = true;         // the rush label of a quality-16 card
    bool needCardId = false;  // the portrait only when the card id is not 0
  };

  RoomCell(const Look& look, std::function<void(const WarNodePtr&)> onTap);
  // Draws the room with the rate given; a null room keeps what the cell showed.
  void draw(const WarNodePtr& room, int32_t rate);
  // Only the rate line (tier 2 rewrites it when a cell gets no row).
  void drawRate(int32_t rate);

  const WarNodePtr& room() const { return room_; }
  const std::shared_ptr<platform::Button>& button() const { return button_; }
  const std::shared_ptr<Avatar>& avatar() const { return avatar_; }
  const std::shared_ptr<platform::Image>& noHead() const { return noHead_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& levelLabel() const { return level_; }
  const std::shared_ptr<MyLabel>& powerLabel() const { return power_; }
  const std::shared_ptr<MyLabel>& rankLabel() const { return rank_; }
  const std::shared_ptr<MyLabel>& rateLabel() const { return rate_; }
  // The rush level drawn on the portrait, 0 for none.
  int32_t rushShown() const { return rushShown_; }

 private:
  Look look_;
  WarNodePtr room_;
  std::shared_ptr<platform::Image> bg_, noHead_;
  std::shared_ptr<platform::Button> button_;
  std::shared_ptr<Avatar> avatar_;
  std::shared_ptr<MyLabel> name_, level_, power_, rank_, rate_;
  int32_t rushShown_ = 0;
};

}  // namespace game
