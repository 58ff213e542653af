#pragma once
#include "devtools/testtool/TestSkillObject.h"

namespace game {

// The projectile kind: its play runs the caster-effect step, which shows nothing.
class TestFireSkillObject : public TestSkillObject {
 public:
  using TestSkillObject::TestSkillObject;
  void play() override { playMyEffect(); }

 protected:
  virtual void playMyEffect() {}
};

}  // namespace game
