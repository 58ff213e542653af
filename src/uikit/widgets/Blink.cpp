/*
 * Runs at most one fading tween at a time on the main juggler; the tween pointer doubles as the
 * running flag.
 */
#include "uikit/widgets/Blink.h"

#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"

namespace game {

void Blink::start(const std::shared_ptr<platform::DisplayObject>& target, double seconds, double lowest) {
  if (tween_ || !target) return;
  target->setAlpha(1);
  tween_ = std::make_shared<platform::Tween>(target, seconds, platform::Ease::EaseInOut);
  tween_->fadeTo(lowest);
  tween_->setReverse(true);
  tween_->setRepeatCount(0);
  platform::Juggler::main().add(tween_);
  target_ = target;
}

void Blink::stop() {
  if (!tween_) return;
  // The destructor calls this too, possibly after the juggler singleton is gone, so main() is
  // reached only while it exists.
  if (platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().remove(tween_.get());
  tween_.reset();
  if (auto target = target_.lock()) target->setAlpha(1);
  target_.reset();
}

}  // namespace game
