#pragma once
#include "battle/effects/SkillObject.h"

namespace game {

// One travel clip at the first target; the targets are struck when it ends.
class OrdinateSkillObject : public SkillObject {
 public:
  using SkillObject::SkillObject;

 protected:
  void nextStage() override { middleEffectRun(); }

 private:
  void middleEffectRun();
};

}  // namespace game
