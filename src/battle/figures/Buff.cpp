/*
 * Shows a buff's icon from its table row and counts down the times it is applied, taking the icon
 * away when none is left.
 */
#include "battle/figures/Buff.h"

#include "platform/display/Image.h"
#include "shell/resources/Assets.h"
#include "tables/managers/BuffMananger.h"

namespace game {

Buff::Buff(int32_t buffId) : row_(BuffMananger::getInstance().getBuffInfoById(buffId)) {
  picture_ = std::make_shared<platform::Image>(row_ ? Assets::getTexture(row_->getString("Csv_ClassName")) : nullptr);
  if (picture_->texture()) {
    picture_->setWidth(SIZE);
    picture_->setHeight(SIZE);
  }
  addChild(picture_);
}

bool Buff::isHelpful() const { return row_ && row_->getInt32("Csv_Helpful") == 1; }

int32_t Buff::getId() const { return row_ ? row_->getInt32("Csv_Id") : 0; }

bool Buff::disposeParam(bool force) {
  // From a count of 3, two calls return false and the third removes the icon; force gets there in
  // one.
  count = force ? 0 : count - 1;
  if (count > 0) return false;
  if (picture_) picture_->removeFromParent(true);
  picture_.reset();
  removeFromParent(true);
  return true;
}

void Buff::dispose() {
  count = 0;
  picture_.reset();
  Sprite::dispose();
}

}  // namespace game
