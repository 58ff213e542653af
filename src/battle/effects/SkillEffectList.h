#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/effects/SkillItemEffect.h"
#include "platform/display/Sprite.h"

namespace game {

// A beam: one effect clip stretched from a start point over a distance. The clip's pivot sits on the list's
// origin (the start point); the list's rotation turns the whole beam about it. One pass, then it disposes itself.
class SkillEffectList : public std::enable_shared_from_this<SkillEffectList> {
 public:
  // Makes the list and plays its clip at once.
  static std::shared_ptr<SkillEffectList> create(double x, double y, std::string skillName, double dis, int32_t _delay,
                                                 int32_t begin_offsetX, int32_t begin_offsetY);
  SkillEffectList(double x, double y, std::string skillName, double dis, int32_t _delay, int32_t begin_offsetX,
                  int32_t begin_offsetY);
  void setContainer(platform::DisplayObjectContainer* parent);
  void rotate(double radians);
  void setNeedCallback(bool value);
  void dispose();

  const std::shared_ptr<platform::Sprite>& sprite() const { return sprite_; }
  const std::vector<SkillItemEffectPtr>& effects() const { return effects_; }

 private:
  void start();
  void onLoaded();
  std::shared_ptr<platform::Sprite> sprite_;
  double dis_;
  std::vector<SkillItemEffectPtr> effects_;
};

using SkillEffectListPtr = std::shared_ptr<SkillEffectList>;

}  // namespace game
