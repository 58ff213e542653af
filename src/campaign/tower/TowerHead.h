#pragma once
#include <memory>

#include "campaign/tower/BarrierLabel.h"
#include "platform/display/Sprite.h"

namespace game {

class Avatar;
class Card;

// The player's head on the floor last cleared: the lead card's small portrait and the floor's caption.
class TowerHead : public platform::Sprite {
 public:
  TowerHead();
  void setLabel(int32_t floor);
  // A null card is ignored.
  void setCard(const std::shared_ptr<Card>& card);

  int32_t floor() const { return floor_; }
  const std::shared_ptr<BarrierLabel>& label() const { return label_; }
  const std::shared_ptr<Avatar>& avatar() const { return avatar_; }
  bool hasCard() const { return hasCard_; }

 private:
  int32_t floor_ = 0;
  std::shared_ptr<Avatar> avatar_;
  std::shared_ptr<BarrierLabel> label_;
  bool hasCard_ = false;
};

}  // namespace game
