/*
 * Runs the menu's life from the stage event to its delayed destruction. onAddedToStage builds the
 * parts from entries() and fans them out, onPress folds them back, act runs the chosen action and
 * dispose schedules destroyParts. The callbacks left with the Juggler hold a weak copy of alive_,
 * which the destructor sets to false, so a late one does nothing.
 */
#include "town/LinkMenu.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Juggler;
using platform::Listener;

LinkMenu::LinkMenu(double fadeInSeconds) : fadeIn_(fadeInSeconds) {
  addEventListener(platform::DisplayEvents::ADDED_TO_STAGE, Listener::bind(this, &LinkMenu::onAddedToStage));
}

LinkMenu::~LinkMenu() {
  *alive_ = false;
  if (destroyCall_) destroyCall_->cancel();
  if (platform::Singleton<Juggler>::exists()) destroyParts();
}

void LinkMenu::onAddedToStage(platform::Event&) {
  if (built_ || destroyed_) return;
  built_ = true;
  bg_ = std::make_shared<platform::Image>(Assets::getTexture(BACKGROUND, ATLAS));
  if (bg_->texture()) bg_->readjustSize();
  bg_->setAlpha(0);
  addChild(bg_);
  Juggler::main().tween(bg_, fadeIn_, {{"alpha", 1}});
  for (auto& e : entries()) {
    auto btn = ComponentsFactory::createButton(e.up, e.down, "", "", Listener::bind(this, &LinkMenu::onPress));
    btn->setPosition(e.x, e.y);
    addChild(btn);
    buttons_.push_back(btn);
    actions_.push_back(std::move(e.action));
  }
  if (buttons_.size() > 0) btnSecret = buttons_[0];
  if (buttons_.size() > 1) btnGift = buttons_[1];
  if (buttons_.size() > 2) btnBadge = buttons_[2];
  // Asked a second time for the positions, since the loop above moved the actions out of the first
  // list.
  const auto places = entries();
  for (size_t i = 0; i < buttons_.size(); ++i) {
    auto& b = buttons_[i];
    b->setAlpha(0);
    b->setPosition(FAN_X, FAN_Y);
    auto t = Juggler::main().tween(b, BUTTON_SECONDS, {{"alpha", 1}, {"x", places[i].x}, {"y", places[i].y}});
    // The buttons start one after another: after 0.05, 0.07 and 0.09 seconds for three of them.
    t->setDelay(0.05 + 0.02 * static_cast<double>(i));
  }
}

void LinkMenu::onPress(platform::Event& e) {
  if (destroyed_) return;
  size_t index = buttons_.size();
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i].get() == e.currentTarget()) index = i;
  if (index >= buttons_.size()) return;
  if (closing_) {
    // While folding, a press acts at once; the fold's own action still runs at its end and destroys the menu.
    if (auto action = actions_[index]) action();
    return;
  }
  closing_ = true;
  auto& j = Juggler::main();
  if (bg_) {
    // A press may come while the menu still fans out; the old tweens would pull against the new
    // ones.
    j.removeTweens(bg_.get());
    bg_->setAlpha(1);
    j.tween(bg_, FADE_OUT_SECONDS, {{"alpha", 0}});
  }
  for (size_t i = 0; i < buttons_.size(); ++i) {
    auto& b = buttons_[i];
    j.removeTweens(b.get());
    auto t = j.tween(b, BUTTON_SECONDS, {{"alpha", 0}, {"x", FAN_X}, {"y", FAN_Y}});
    t->setDelay(0.05 + 0.02 * static_cast<double>(i));
    // The last button has the longest delay, so its end is the end of the buttons' fold: 0.05 +
    // 0.04 + 0.1 = 0.19 seconds with three.
    if (i + 1 == buttons_.size()) {
      std::weak_ptr<bool> alive = alive_;
      t->onComplete = [this, alive, index] {
        if (auto a = alive.lock(); a && *a && !destroyed_) act(index);
      };
    }
  }
}

void LinkMenu::act(size_t index) {
  // Holds the menu through the action and dispose(). The action and afterAction are copied because
  // dispose() clears both members.
  auto keep = handle();
  auto action = index < actions_.size() ? actions_[index] : nullptr;
  auto after = afterAction;
  if (action) action();
  dispose();
  if (after) after();
}

void LinkMenu::dispose() {
  if (destroyed_) return;
  destroyed_ = true;
  for (auto& b : buttons_)
    b->removeEventListener(platform::Button::TRIGGERED, Listener::bind(this, &LinkMenu::onPress));
  // The parts go a moment later, so that a press being handled finishes on live buttons.
  std::weak_ptr<bool> alive = alive_;
  // Cancelled in the destructor too, because the call captures a plain this.
  if (destroyCall_) destroyCall_->cancel();
  destroyCall_ = Juggler::main().delayedCall(
      [this, alive] {
        if (auto a = alive.lock(); a && *a) {
          auto keep = handle();
          destroyCall_.reset();
          destroyParts();
          platform::Sprite::dispose();
        }
      },
      DESTROY_SECONDS);
  actions_.clear();
  afterAction = nullptr;
}

// Tweens go before their targets. Empty members are tolerated, since both the delayed call and the
// destructor come here.
void LinkMenu::destroyParts() {
  auto& j = Juggler::main();
  if (bg_) {
    j.removeTweens(bg_.get());
    bg_->removeFromParent(true);
  }
  for (auto& b : buttons_) {
    j.removeTweens(b.get());
    b->removeFromParent(true);
  }
  bg_.reset();
  buttons_.clear();
  btnSecret.reset();
  btnGift.reset();
  btnBadge.reset();
}

}  // namespace game
