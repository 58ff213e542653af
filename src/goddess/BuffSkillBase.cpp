/*
 * Gives the plain base its square picture, fitted to the texture when there is one.
 */
#include "goddess/BuffSkillBase.h"

#include "uikit/controls/ComponentsFactory.h"

namespace game {

BuffSkillBase::BuffSkillBase() { init(); }

void BuffSkillBase::init() {
  head_ = ComponentsFactory::skinImage("HeadBg2");
  if (head_->texture()) head_->readjustSize();
  addChild(head_);
}

}  // namespace game
