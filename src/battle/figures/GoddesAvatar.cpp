/*
 * Shows one portrait at a time: setData clears the old picture first, so a missing texture leaves
 * the box empty.
 */
#include "battle/figures/GoddesAvatar.h"

#include "platform/display/Image.h"
#include "shell/resources/Assets.h"

namespace game {

GoddesAvatar::GoddesAvatar() : inner_(std::make_shared<platform::Sprite>()) {
  setWidth(WIDTH);
  setHeight(HEIGHT);
  addChild(inner_);
}

void GoddesAvatar::flip() {
  inner_->setScaleX(-inner_->scaleX());
  // Negative scale mirrors about the layer's origin, so the layer moves right by WIDTH to land
  // back inside the box.
  inner_->setX(WIDTH);
}

void GoddesAvatar::setData(const std::string& resId) {
  clear();
  auto tex = Assets::getTexture("god_" + resId + "_di");
  if (!tex) return;
  picture_ = std::make_shared<platform::Image>(tex);
  inner_->addChild(picture_);
}

void GoddesAvatar::clear() {
  if (picture_) picture_->removeFromParent(true);
  picture_.reset();
}

void GoddesAvatar::dispose() {
  clear();
  removeChildren(0, -1, true);
  FixedSizeSprite::dispose();
}

}  // namespace game
