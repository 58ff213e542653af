/*
 * Stretches one effect clip into a beam of a given length. The clip sits at the origin of a sprite
 * that carries the start point, rotation and stretch, so callers may attach and turn the beam
 * before or after the clip has loaded. Once it has loaded, onLoaded() measures it and sets the
 * sprite's horizontal scale.
 */
#include "battle/effects/SkillEffectList.h"

#include "shell/config/GameConfig.h"

namespace game {

SkillEffectList::SkillEffectList(double x, double y, std::string skillName, double dis, int32_t _delay,
                                 int32_t begin_offsetX, int32_t begin_offsetY)
    : sprite_(std::make_shared<platform::Sprite>()), dis_(dis) {
  sprite_->setPosition(x, y);
  sprite_->setTouchable(false);
  effects_.push_back(std::make_shared<SkillItemEffect>(0, begin_offsetX, 0, begin_offsetY, 0, _delay,
                                                       std::move(skillName), true, 1, "skill", true));
}

std::shared_ptr<SkillEffectList> SkillEffectList::create(double x, double y, std::string skillName, double dis,
                                                         int32_t _delay, int32_t begin_offsetX, int32_t begin_offsetY) {
  // start() needs weak_from_this(), which is empty inside a constructor, so the list is built
  // first and started here.
  auto list = std::make_shared<SkillEffectList>(x, y, std::move(skillName), dis, _delay, begin_offsetX, begin_offsetY);
  list->start();
  return list;
}

void SkillEffectList::start() {
  auto& clip = effects_.front();
  // Container and load callback must be set before play(), which may show the clip before it
  // returns.
  clip->setContainer(sprite_);
  std::weak_ptr<SkillEffectList> weak = weak_from_this();
  clip->setLoadFinished([weak] {
    if (auto self = weak.lock()) self->onLoaded();
  });
  clip->play();
}

void SkillEffectList::onLoaded() {
  auto& clip = effects_.front();
  if (!clip->clip()) return;
  // The clip's full width at its scale, unrotated, becomes the distance.
  const double w = clip->clip()->getBounds(clip->clip().get()).width * clip->scale();
  // A clip 100 wide at scale 2 gives w = 200, so a distance of 300 scales the sprite by 1.5; a
  // width of 0 leaves it unstretched.
  if (w > 0) sprite_->setScaleX(dis_ / w);
}

void SkillEffectList::setContainer(platform::DisplayObjectContainer* parent) {
  if (parent) parent->addChild(sprite_);
}

void SkillEffectList::rotate(double radians) { sprite_->setRotation(radians); }

void SkillEffectList::setNeedCallback(bool value) {
  for (auto& e : effects_) e->setNeedCallback(value);
}

void SkillEffectList::dispose() {
  for (auto& e : effects_) e->dispose();
  if (!GameConfig::isTestSkill) sprite_->removeFromParent();
}

}  // namespace game
