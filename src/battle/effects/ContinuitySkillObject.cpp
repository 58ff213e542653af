/*
 * Waits for the beam clip to load, then draws the chain of beams and strikes the targets in the
 * same step. The frame check ends the effect once middleTime() has passed. Without a beam clip or
 * a struck clip the hit callback still runs and the effect ends at once.
 */
#include "battle/effects/ContinuitySkillObject.h"

#include "battle/effects/SkillItemManager.h"
#include "shell/root/GameLayerMgr.h"

namespace game {

void ContinuitySkillObject::chainEffectRun() {
  runMyEffectCallback();
  // The callback just run may have disposed this effect, and nothing may be started for it after
  // that.
  if (disposed_) return;
  disposeMyEffect();
  disposeMiddleEffect();
  if (isEffectNull(middleEffect_)) {
    runStructCallback();
    dispose();
    return;
  }
  std::weak_ptr<SkillObject> weak = weak_from_this();
  SkillItemManager::getIns().loadSkill(middleEffect_, [weak] {
    auto self = weak.lock();
    if (self && !self->isDisposed()) static_cast<ContinuitySkillObject&>(*self).loadCallback();
  });
}

void ContinuitySkillObject::loadCallback() {
  const IntPoint off = offsets("Skill_MiddleEffectBeginOffset");
  const int32_t delay = number("MiddleEffectDelay");
  platform::Point from = srcCenter_;
  for (const Target& t : targets_) {
    auto list = SkillEffectList::create(from.x, from.y, middleEffect_, t.chainDis, delay, off.x, off.y);
    list->setContainer(GameLayerMgr::skillEffectLayer.get());
    list->rotate(t.chainAngle);
    middleLists_.push_back(list);
    from = t.centre;
  }
  playSound(text("Csv_MiddleSound"));
  startTime_ = now();
  startFrameCheck();
  // Comes last because it may dispose the effect, and the frame check must not start after that.
  structEffectRun();
}

void ContinuitySkillObject::structEffectRun() {
  disposeStruckEffect();
  runStructCallback();
  if (disposed_) return;
  if (isEffectNull(struckEffect_)) {
    dispose();
    return;
  }
  makeStruckClips(false, false);
  playStruckSounds();
}

void ContinuitySkillObject::frameCallback() {
  if (static_cast<double>(now() - startTime_) > middleTime()) {
    stopFrameCheck();
    dispose();
  }
}

}  // namespace game
