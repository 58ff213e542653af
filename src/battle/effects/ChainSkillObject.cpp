/*
 * Stretches one beam from the caster to each target in the same step, then lets frameCallback()
 * watch the clock until middleTime() has passed and the struck stage can begin.
 */
#include "battle/effects/ChainSkillObject.h"

#include "shell/root/GameLayerMgr.h"

namespace game {

void ChainSkillObject::chainEffectRun() {
  if (!enterMiddleStage()) return;
  const IntPoint off = offsets("Skill_MiddleEffectBeginOffset");
  const int32_t delay = number("MiddleEffectDelay");
  for (const Target& t : targets_) {
    auto list = SkillEffectList::create(srcCenter_.x, srcCenter_.y, middleEffect_, t.dis, delay, off.x, off.y);
    list->setContainer(GameLayerMgr::skillEffectLayer.get());
    list->rotate(t.angle);
    middleLists_.push_back(list);
  }
  startTime_ = now();
  startFrameCheck();
  playSound(text("Csv_MiddleSound"));
}

void ChainSkillObject::frameCallback() {
  // The comparison is strict: with 400 ms the beams still stand at 400 and end on the first check
  // after it.
  if (static_cast<double>(now() - startTime_) > middleTime()) middleCompleteCallback();
}

void ChainSkillObject::middleCompleteCallback() {
  stopFrameCheck();
  structEffectRun();
}

}  // namespace game
