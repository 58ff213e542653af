#pragma once
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

class Card;

// The base of the goddess's halo icon and active-skill icon: a small square with a picture. The subclasses
// build their own look in place of the base's.
class BuffSkillBase : public platform::Sprite {
 public:
  BuffSkillBase();
  virtual void setData(const std::shared_ptr<Card>& card) { (void)card; }

 protected:
  // Subclasses start without the base's look.
  struct NoLook {};
  explicit BuffSkillBase(NoLook) {}
  void init();
  std::shared_ptr<platform::Image> head_;
};

}  // namespace game
