#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The player's own panel of both room tabs: rank, room held, challenges left, reward rate, collected honour
// and the claim button. The tab decides what the lines hold.
class RoomInfoPanel : public platform::Sprite {
 public:
  struct Lines {
    int32_t roomType = 0;
    int32_t roomId = 0;
    int32_t difficult = -1;
    int32_t battleNum = 0;
    int32_t honour = 0;  // collected, unclaimed
  };

  explicit RoomInfoPanel(std::function<void()> onClaim);
  // Wide: beneath the cells in two columns; narrow: one column beside a list.
  void arrange(bool wide);
  void setLines(const Lines& lines);
  bool wide() const { return wide_; }

  const std::shared_ptr<MyLabel>& rankLabel() const { return rank_; }
  const std::shared_ptr<MyLabel>& roomLabel() const { return room_; }
  const std::shared_ptr<MyLabel>& timesLabel() const { return times_; }
  const std::shared_ptr<MyLabel>& rewardLabel() const { return reward_; }
  const std::shared_ptr<MyLabel>& honourLabel() const { return honour_; }
  const std::shared_ptr<platform::Button>& claimButton() const { return claim_; }

 private:
  std::shared_ptr<platform::DisplayObject> bg_;
  std::shared_ptr<MyLabel> title_, rank_, room_, times_, reward_, honour_;
  std::shared_ptr<platform::Button> claim_;
  bool wide_ = false;
};

}  // namespace game
