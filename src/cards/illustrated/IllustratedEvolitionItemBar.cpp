/*
 * Places a caption beside a gauge and turns a value and its scale into the gauge's ratio.
 */
#include "cards/illustrated/IllustratedEvolitionItemBar.h"

#include "shell/resources/Assets.h"

namespace game {

IllustratedEvolitionItemBar::IllustratedEvolitionItemBar(const std::string& str) {
  label_ = std::make_shared<MyLabel>(str, 150, 0xFFFFFF, "left", 24, 16);
  addChild(label_);
  bg_ = std::make_shared<platform::Image>(Assets::getTexture(BG));
  if (bg_->texture()) bg_->readjustSize();
  bg_->setPosition(50, 5);
  addChild(bg_);
  gauge_ = std::make_shared<Gauge>(Assets::getTexture(BAR));
  gauge_->setPosition(51, 6);
  addChild(gauge_);
}

// 2500 on a scale of 10000 gives 0.25; the test avoids dividing by 0.
void IllustratedEvolitionItemBar::setBar(double p0, double p1) { gauge_->setRatio(p1 != 0 ? p0 / p1 : 0); }

}  // namespace game
