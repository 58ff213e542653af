#pragma once
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// A floor's caption "第n关" on its plate; hidden until a number is given.
class BarrierLabel : public platform::Sprite {
 public:
  BarrierLabel();
  void setNum(int32_t n);
  const MyLabelPtr& text() const { return text_; }

 private:
  std::shared_ptr<platform::Image> bg_;
  MyLabelPtr text_;
};

}  // namespace game
