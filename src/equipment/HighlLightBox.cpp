/*
 * Runs a repeating fade on a frame while the highlight is on. Switching, disposal and destruction
 * all go through stop, which keeps tween_ and the main juggler in step.
 */
#include "equipment/HighlLightBox.h"

#include "platform/display/Scale9Image.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Tween.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

HighlLightBox::HighlLightBox(double width, double height, double x, double y) {
  // The pulse runs on a holder, so that it runs also where the pack lacks the picture.
  auto holder = std::make_shared<platform::Sprite>();
  if (auto picture = ComponentsFactory::createCommonInstance9Img(FRAME, width, height)) holder->addChild(picture);
  frame_ = holder;
  addChild(frame_);
  setPosition(x, y);
  setTouchable(false);
  setVisible(false);
}

HighlLightBox::~HighlLightBox() { stop(); }

// Stopping first means that switching on twice leaves one tween. The alpha is reset because a
// stopped fade may leave the frame half transparent.
void HighlLightBox::setIshighLight(bool on) {
  stop();
  setVisible(on);
  if (!frame_) return;
  frame_->setAlpha(1);
  if (!on) return;
  tween_ = std::make_shared<platform::Tween>(frame_, PULSE_SECONDS, platform::Ease::EaseInOut);
  tween_->fadeTo(0).setReverse(true).setRepeatCount(0);
  platform::Juggler::main().add(tween_);
}

void HighlLightBox::stop() {
  // The juggler was handed the tween too, so dropping tween_ alone would not take it out.
  if (tween_) platform::Juggler::main().remove(tween_.get());
  tween_.reset();
}

void HighlLightBox::dispose() {
  if (isDisposed()) return;
  stop();
  platform::Sprite::dispose();
}

}  // namespace game
