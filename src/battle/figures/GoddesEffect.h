#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"

namespace game {

class EffectObject;

// The burst behind a goddess's skill and the slide of the skill's name picture, started together.
class GoddesEffect : public platform::Sprite {
 public:
  static constexpr const char* BACKGROUND = "GoddesSkillBackground.png";

  void setSkill(int32_t skillId, bool isReverse);
  void clear();
  void dispose() override;

  const std::shared_ptr<EffectObject>& burst() const { return burst_; }

 private:
  std::shared_ptr<EffectObject> burst_;
};

}  // namespace game
