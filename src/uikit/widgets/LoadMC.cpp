/*
 * Stacks a dark box, a looping clip and a caption. The main juggler drives the clip, so the clip
 * is registered there when built and taken off again on dispose or destruction.
 */
#include "uikit/widgets/LoadMC.h"

#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

LoadMC::LoadMC(const std::string& info) {
  box_ = std::make_shared<platform::RoundedRect>(theWidth, theHeight, 5, 0x000000, 0.7);
  addChild(box_);
  clip_ = ComponentsFactory::createMC("loadingInt", "loadingInt", 12);
  // Without a clip the box still works and shows only its text.
  if (clip_) {
    clip_->setLoop(true);
    clip_->setPosition(51, 35);
    clip_->play();
    addChild(clip_);
    platform::Juggler::main().add(clip_);
  }
  label_ = std::make_shared<MyLabel>(info, 150, 0xFFFFFF, "center", 31, 18, false, "center");
  label_->setY(90);
  addChild(label_);
}

LoadMC::~LoadMC() {
  // The singleton may already be gone when a late box is destroyed, hence the check before main().
  if (clip_ && platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().remove(clip_.get());
}

void LoadMC::setInfo(const std::string& info) { label_->setText(info); }

void LoadMC::dispose() {
  if (clip_) platform::Juggler::main().remove(clip_.get());
  platform::Sprite::dispose();
}

}  // namespace game
