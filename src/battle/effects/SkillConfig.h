#pragma once
#include <cstdint>

namespace game {

// Two constants of the skill effects.
struct SkillConfig {
  // The frame count a finite clip's end check assumes when it has no clip to count.
  static constexpr int32_t SKILL_MAX_FRAME = 16;
  // The speed a projectile leaves its caster with, pixels per millisecond.
  static constexpr double SKILL_INIT_SPEED = 0.01;
};

}  // namespace game
