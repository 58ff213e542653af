#include "platform/controls/Radio.h"

#include "platform/core/Log.h"

namespace platform {

Radio::Radio() {
  setQuickHitAreaEnabled(true);
  setHorizontalAlign(HAlign::Left);
  setIconPosition(IconPosition::Left);
}

Radio::~Radio() {
  if (group_) group_->remove(this, false);
}

void Radio::setToggleGroup(const std::shared_ptr<ToggleGroup>& group) {
  if (group_ == group) return;
  if (group_) group_->removeItem(this);
  group_ = group;
  if (group_) {
    auto self = std::dynamic_pointer_cast<ToggleButton>(handle());
    if (!self) {
      log::error("controls: a radio must be held by a shared_ptr to join a group");
      group_.reset();
      return;
    }
    group_->addItem(self);
  }
}

}  // namespace platform
