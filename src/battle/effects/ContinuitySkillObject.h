#pragma once
#include "battle/effects/SkillObject.h"

namespace game {

// Beams hopping from the caster to the first target and on from target to target. The targets are struck as
// the beams appear; the effect ends when the travel time is over.
class ContinuitySkillObject : public SkillObject {
 public:
  using SkillObject::SkillObject;

 protected:
  void nextStage() override { chainEffectRun(); }
  void frameCallback() override;
  void structEffectRun() override;
  // The struck clips' own ends end nothing.
  void structCompleteCallback() override {}

 private:
  void chainEffectRun();
  void loadCallback();
};

}  // namespace game
