#pragma once
#include "battle/effects/SkillObject.h"

namespace game {

// A projectile from the caster to each target, speeding up so that all arrive when the travel time is over.
class FireSkillObject : public SkillObject {
 public:
  // isLeft (the caster stands left) changes nothing that is shown.
  FireSkillObject(int32_t skillId, IActiveObject* src, std::vector<IActiveObject*> desArray = {},
                  std::function<void()> callback = {}, bool isLeft = true);

  // Where a projectile stands after t ms of a flight of T ms over d px: a steady acceleration from the starting
  // speed that reaches d exactly at T.
  static double flightDistance(double d, double t, double T);

 protected:
  void nextStage() override { middleEffectRun(); }
  bool flipsMyEffect() const override { return true; }
  void frameCallback() override;
  void structEffectRun() override;

 private:
  void middleEffectRun();
  void middleCompleteCallback();
};

}  // namespace game
