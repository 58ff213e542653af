/*
 * Keeps a fixed frame and lays a fresh head image over it on each setData; the head is null before
 * the first call and after dispose.
 */
#include "campaign/map/FubenAvatar2.h"

#include "shell/resources/Assets.h"

namespace game {

FubenAvatar2::FubenAvatar2() {
  bg_ = std::make_shared<platform::Image>(Assets::getTexture("card.BGsec_bai"));
  bg_->setScale(0.84);
  addChild(bg_);
}

void FubenAvatar2::setData(const CsvRowPtr& row) {
  if (head_) head_->removeFromParent(true);
  head_ = std::make_shared<platform::Image>();
  // A null row leaves an empty image, so the previous stage's head does not linger.
  if (row) Assets::setFubenCardHead(*head_, row->getString("Csv_InstanceResourcesS"));
  addChild(head_);
}

void FubenAvatar2::dispose() {
  if (head_) head_->removeFromParent(true);
  head_.reset();
  if (bg_) bg_->removeFromParent(true);
  bg_.reset();
  platform::Sprite::dispose();
}

}  // namespace game
