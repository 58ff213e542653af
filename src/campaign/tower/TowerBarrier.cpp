/*
 * Draws a floor marker; the bag pictures are fixed by the tower type at construction, while
 * setLabel can be called again to move the marker to another floor.
 */
#include "campaign/tower/TowerBarrier.h"

#include "campaign/TowerModel.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

TowerBarrier::TowerBarrier(const TowerModel& model) : model_(model) {
  const bool trial = model.towerType == TowerModel::Tower_Easy;
  small_ = ComponentsFactory::createCommonInstanceImg(trial ? "tower.smallBag" : "towerDif.smallBag");
  big_ = ComponentsFactory::createCommonInstanceImg(trial ? "tower.bigBag" : "towerDif.bigBag");
  big_->setVisible(false);
  label_ = std::make_shared<BarrierLabel>();
  addChild(small_);
  addChild(big_);
  addChild(label_);
}

void TowerBarrier::setLabel(int32_t floor) {
  index_ = floor;
  label_->setNum(floor);
  // Captions alternate sides: even floors have theirs on the right, odd ones on the left.
  if (floor % 2 == 0)
    label_->setPosition(100, 60);
  else
    label_->setPosition(-80, 10);
  // Floor 0 is excluded because 0 % 10 is also 0; floor 20 gets the big bag, 15 the small one.
  const bool big = floor != 0 && floor % BIG_BARRIER == 0;
  big_->setVisible(big);
  small_->setVisible(!big);
  // The old icon goes first, so a reused marker neither keeps nor doubles it.
  if (perfect_) {
    perfect_->removeFromParent(true);
    perfect_.reset();
  }
  if (model_.getPerfectList(floor)) {
    perfect_ = ComponentsFactory::createCommonInstanceImg("tower.perfectIcon", 25, -21);
    addChild(perfect_);
  }
}

}  // namespace game
