/*
 * Pairs a portrait at 0.8 scale with a floor caption, which switches sides with the floor's
 * parity.
 */
#include "campaign/tower/TowerHead.h"

#include "uikit/icons/Avatar.h"

namespace game {

TowerHead::TowerHead() {
  avatar_ = std::make_shared<Avatar>("small", false);
  avatar_->setScale(0.8);
  label_ = std::make_shared<BarrierLabel>();
  addChild(avatar_);
  addChild(label_);
}

void TowerHead::setLabel(int32_t floor) {
  floor_ = floor;
  label_->setNum(floor);
  if (floor % 2 == 0)
    label_->setPosition(100, 40);
  else
    label_->setPosition(-100, 0);
}

void TowerHead::setCard(const std::shared_ptr<Card>& card) {
  // A null card leaves the earlier portrait and hasCard_ unchanged.
  if (!card) return;
  hasCard_ = true;
  avatar_->updateData(card);
}

}  // namespace game
