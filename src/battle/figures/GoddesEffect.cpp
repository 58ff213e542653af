/*
 * Replaces the old burst with a fresh one at scale 4 and hands itself to the name slide as its
 * layer; clear takes away the burst but does not touch the slide's picture.
 */
#include "battle/figures/GoddesEffect.h"

#include "battle/figures/GoddesSkillEffect.h"
#include "uikit/icons/EffectObject.h"

namespace game {

void GoddesEffect::setSkill(int32_t skillId, bool isReverse) {
  clear();
  burst_ = std::make_shared<EffectObject>(BACKGROUND);
  burst_->setEffectScale(4);
  burst_->setX(-100);
  addChild(burst_);
  burst_->play();
  GoddesSkillEffect::playSkillEffectById(skillId, std::static_pointer_cast<platform::DisplayObjectContainer>(handle()),
                                         isReverse);
}

void GoddesEffect::clear() {
  if (burst_) burst_->removeFromParent(true);
  burst_.reset();
}

void GoddesEffect::dispose() {
  clear();
  removeFromParent();
  Sprite::dispose();
}

}  // namespace game
