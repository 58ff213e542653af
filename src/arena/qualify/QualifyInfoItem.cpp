/*
 * Lays out an icon with a label to its right, which starts at 36 and takes the remaining width;
 * setData() refills both in place.
 */
#include "arena/qualify/QualifyInfoItem.h"

#include "shell/resources/Assets.h"

namespace game {

QualifyInfoItem::QualifyInfoItem() {
  icon_ = std::make_shared<platform::Image>();
  addChild(icon_);
  label_ = std::make_shared<MyLabel>("", WIDTH - 36, 0xFFE9B5, "left", HEIGHT, 18);
  label_->setPosition(36, 4);
  addChild(label_);
}

void QualifyInfoItem::setData(const std::string& icon, const std::string& text) {
  iconName_ = icon;
  icon_->setTexture(Assets::getTexture(icon));
  // The image takes the new texture's size, so this must follow setTexture.
  icon_->readjustSize();
  label_->setHtmlText(text);
}

}  // namespace game
