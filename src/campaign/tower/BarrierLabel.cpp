/*
 * Shows a floor number on a plate and takes no touches, so they pass to what lies beneath.
 */
#include "campaign/tower/BarrierLabel.h"

#include <string>

#include "uikit/controls/ComponentsFactory.h"

namespace game {

BarrierLabel::BarrierLabel() {
  bg_ = ComponentsFactory::createCommonInstanceImg("tower.guanNum");
  text_ = std::make_shared<MyLabel>("", 75, 0xFFFFFF, "center", 26, 16);
  text_->setPosition(5, 5);
  bg_->setVisible(false);
  text_->setVisible(false);
  addChild(bg_);
  addChild(text_);
  setTouchable(false);
}

void BarrierLabel::setNum(int32_t n) {
  // For 12 the caption reads "第12关"; plate and text appear together.
  text_->setText("第" + std::to_string(n) + "关");
  bg_->setVisible(true);
  text_->setVisible(true);
}

}  // namespace game
