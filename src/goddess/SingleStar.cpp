/*
 * Shows a star as one fixed-size picture whose skin name doubles as the lit state, and reports a
 * touch with the cell's index and that state.
 */
#include "goddess/SingleStar.h"

#include "goddess/GoddessParts.h"
#include "platform/display/TouchEvent.h"
#include "shell/resources/Assets.h"

namespace game {

SingleStar::SingleStar(Callback callback, int index) : callback_(std::move(callback)), index_(index) {
  setIcons(UNLIT);
  addEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &SingleStar::onTouch));
}

SingleStar::~SingleStar() = default;

void SingleStar::setIcons(const std::string& name) {
  // An unchanged name is skipped once a picture exists; otherwise the old picture is detached and
  // disposed before the new one takes its place.
  if (name == icons_ && pic_) return;
  icons_ = name;
  if (pic_) {
    pic_->removeFromParent();
    pic_->dispose();
  }
  pic_ = goddessparts::skin(name);
  pic_->setWidth(SIZE);
  pic_->setHeight(SIZE);
  addChild(pic_);
}

void SingleStar::onTouch(platform::Event& e) {
  auto& te = static_cast<platform::TouchEvent&>(e);
  if (!te.getTouch(this, platform::TouchPhase::Began) || !callback_) return;
  // Keeps the cell alive through the call, since the callback may release it.
  auto keep = handle();
  callback_(index_, state());
}

void SingleStar::dispose() {
  if (isDisposed()) return;
  removeEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &SingleStar::onTouch));
  callback_ = nullptr;
  platform::Sprite::dispose();
}

}  // namespace game
