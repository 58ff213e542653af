#pragma once
#include "battle/effects/SkillObject.h"

namespace game {

// One range clip on the centre figure of the formation; the targets are struck when it ends.
class CrossSkillObject : public SkillObject {
 public:
  using SkillObject::SkillObject;

 protected:
  void nextStage() override { rangeEffectRun(); }
  void structEffectRun() override;
  bool hasCourse() const override { return centerPoint_ && !targets_.empty(); }

 private:
  void rangeEffectRun();
};

}  // namespace game
