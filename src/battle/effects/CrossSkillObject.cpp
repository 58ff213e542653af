/*
 * Plays the range clip on the centre point and strikes when it ends, or strikes directly when the
 * row names no range clip; without a struck clip the effect is over right after the hit callback.
 */
#include "battle/effects/CrossSkillObject.h"

namespace game {

void CrossSkillObject::rangeEffectRun() {
  runMyEffectCallback();
  if (disposed_) return;
  disposeMyEffect();
  disposeRangeEffect();
  const std::string range = text("Csv_RangeEffect");
  if (isEffectNull(range)) {
    structEffectRun();
    return;
  }
  int32_t passes = number("Csv_RangeEffectTimes");
  // SkillItemEffect loops for a count of 0 or less and would not end by itself, so the strike
  // would not follow.
  if (passes <= 0) {
    passes = 1;
    row_->set("Csv_RangeEffectTimes", int64_t{1});
  }
  rangeItem_ = makeClip(range, *centerPoint_, offsets("Skill_RangeEfffectOffset"), number("RangeEffectEffectDelay"),
                        passes, false, Then::Struck);
  playSound(text("Csv_RangeSound"));
  auto clip = rangeItem_;
  clip->play();
}

void CrossSkillObject::structEffectRun() {
  disposeStruckEffect();
  if (!isEffectNull(struckEffect_)) makeStruckClips(false, false);
  playStruckSounds();
  runStructCallback();
  if (isEffectNull(struckEffect_)) {
    dispose();
    return;
  }
  endIfPending();
}

}  // namespace game
