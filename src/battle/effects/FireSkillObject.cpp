/*
 * Sends one clip per target along a straight line and strikes when middleTime() is over.
 * middleEffectRun() places the clips and starts the clock, and frameCallback() moves them by the
 * time passed. The clips have no follow-up of their own, so the clock decides the hit.
 */
#include "battle/effects/FireSkillObject.h"

#include <algorithm>
#include <cmath>

#include "battle/effects/SkillConfig.h"

namespace game {

FireSkillObject::FireSkillObject(int32_t skillId, IActiveObject* src, std::vector<IActiveObject*> desArray,
                                 std::function<void()> callback, bool)
    : SkillObject(skillId, src, std::move(desArray), std::move(callback)) {}

double FireSkillObject::flightDistance(double d, double t, double T) {
  // Without a travel time there is nothing to divide by, so the projectile stands at the target.
  if (!(T > 0)) return d;
  const double v0 = SkillConfig::SKILL_INIT_SPEED;
  // For d = 100 and T = 500 the start speed alone covers 5 px, a is 0.00076, and t = 250 gives 2.5
  // + 23.75 = 26.25 px.
  const double a = 2 * (d - v0 * T) / (T * T);
  // When d is under half of v0 * T, the slowing curve overshoots before T: d = 2, T = 500 and t =
  // 400 give 2.08, held at 2.
  return std::min(d, v0 * t + a * t * t / 2);
}

void FireSkillObject::middleEffectRun() {
  if (!enterMiddleStage()) return;
  const IntPoint off = offsets("Skill_MiddleEffectBeginOffset");
  const int32_t delay = number("MiddleEffectDelay");
  for (const Target& t : targets_) {
    auto clip = makeClip(middleEffect_, srcCenter_, off, delay, 1, false, Then::Nothing);
    clip->rotate(t.angle);
    middleItems_.push_back(clip);
    clip->play();
  }
  startTime_ = now();
  startFrameCheck();
  playSound(text("Csv_MiddleSound"));
}

void FireSkillObject::frameCallback() {
  const double t = static_cast<double>(now() - startTime_);
  const double T = middleTime();
  if (t > T) {
    middleCompleteCallback();
    return;
  }
  const size_t n = std::min(middleItems_.size(), targets_.size());
  for (size_t i = 0; i < n; ++i) {
    const Target& target = targets_[i];
    const double s = flightDistance(target.dis, std::max(0.0, t), T);
    auto& clip = middleItems_[i];
    clip->setX(srcCenter_.x + s * std::cos(target.angle));
    clip->setY(srcCenter_.y + s * std::sin(target.angle));
    clip->frameUpdate();
  }
}

void FireSkillObject::middleCompleteCallback() {
  stopFrameCheck();
  structEffectRun();
}

void FireSkillObject::structEffectRun() {
  struckStage(needFlipEffect_ && row_ && row_->getBool("Skill_StruckNeedFlip"), true);
}

}  // namespace game
