/*
 * Builds the arrow picture and bobs it with an endless reversing tween on the main juggler, which
 * stop() takes off again.
 */
#include "campaign/tower/TowerNextPassArrow.h"

#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

TowerNextPassArrow::TowerNextPassArrow() {
  picture_ = ComponentsFactory::createCommonInstanceImg("towernextPlayLayer");
  addChild(picture_);
  setTouchable(false);
  bob_ = std::make_shared<platform::Tween>(picture_, HALF_SECONDS);
  bob_->animate("y", BOB);
  bob_->setReverse(true);
  bob_->setRepeatCount(0);
  platform::Juggler::main().add(bob_);
}

TowerNextPassArrow::~TowerNextPassArrow() { stop(); }

// Called by both dispose() and the destructor: the reset makes the second call return at once, and
// the singleton check covers a juggler already gone.
void TowerNextPassArrow::stop() {
  if (!bob_) return;
  if (platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().remove(bob_.get());
  bob_.reset();
}

void TowerNextPassArrow::dispose() {
  stop();
  platform::Sprite::dispose();
}

}  // namespace game
