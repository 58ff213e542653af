/*
 * Wraps one skinned button and forwards its trigger to the stored action; setData can be called
 * again to rebuild it.
 */
#include "shell/sidemenu/MainHandIconItem.h"

#include "shell/modulebase/ShellSkins.h"

namespace game {

void MainHandIconItem::setData(const Data& data) {
  removeChildren(0, -1, true);
  button_.reset();
  callfunc_ = data.callfunc;
  // A missing skin name becomes an empty string.
  const std::string up = data.name.size() > 0 ? data.name[0] : std::string();
  const std::string down = data.name.size() > 1 ? data.name[1] : std::string();
  button_ = ShellSkins::button(up, down);
  button_->setName(BUTTON_NAME);
  button_->setSize(data.w, data.h);
  button_->addEventListener(platform::Button::TRIGGERED,
                            platform::Listener::bind(this, &MainHandIconItem::onTriggered));
  addChild(button_);
}

void MainHandIconItem::onTriggered(platform::Event&) {
  // Runs a copy, because the action may itself call setData or dispose, which overwrite callfunc_.
  if (auto f = callfunc_) f();
}

void MainHandIconItem::dispose() {
  removeChildren(0, -1, true);
  button_.reset();
  callfunc_ = nullptr;
  platform::Sprite::dispose();
}

}  // namespace game
