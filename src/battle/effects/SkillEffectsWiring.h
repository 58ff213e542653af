#pragma once

namespace game {

// Gives the skill manager the five skill-effect kinds and the buff effect.
class SkillEffectsWiring {
 public:
  static void install();
};

}  // namespace game
