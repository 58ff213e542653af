#pragma once
#include "battle/effects/SkillObject.h"

namespace game {

// A beam from the caster to each target, held for the travel time.
class ChainSkillObject : public SkillObject {
 public:
  using SkillObject::SkillObject;

 protected:
  void nextStage() override { chainEffectRun(); }
  void frameCallback() override;

 private:
  void chainEffectRun();
  void middleCompleteCallback();
};

}  // namespace game
