/*
 * Builds one row of a label and a gauge, with the bar background added first so that the gauge
 * lies over it, and refills it through setData.
 */
#include "cards/cardmessage/CardMessageAttributeItem.h"

#include "shell/resources/Assets.h"

namespace game {

CardMessageAttributeItem::CardMessageAttributeItem() {
  label_ = std::make_shared<MyLabel>("", 60, 0xFFFFFF, "left", 24, 16);
  addChild(label_);
  bg_ = std::make_shared<platform::Image>(Assets::getTexture(BAR_BG));
  // The size is taken from the texture, so without one this is skipped.
  if (bg_->texture()) bg_->readjustSize();
  bg_->setX(GAUGE_X);
  addChild(bg_);
  gauge_ = std::make_shared<Gauge>(Assets::getTexture(BAR));
  gauge_->setX(GAUGE_X);
  addChild(gauge_);
}

void CardMessageAttributeItem::setData(const std::string& name, double num) {
  label_->setText(name);
  gauge_->setRatio(num);
}

}  // namespace game
