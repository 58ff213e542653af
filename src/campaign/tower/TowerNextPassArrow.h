#pragma once
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

namespace game {

// The arrow over the next floor, bobbing 30 px down and back every second while it exists.
class TowerNextPassArrow : public platform::Sprite {
 public:
  static constexpr double BOB = 30;
  static constexpr double HALF_SECONDS = 0.5;

  TowerNextPassArrow();
  ~TowerNextPassArrow() override;
  void dispose() override;
  const std::shared_ptr<platform::Image>& picture() const { return picture_; }

 private:
  void stop();
  std::shared_ptr<platform::Image> picture_;
  std::shared_ptr<platform::Tween> bob_;
};

}  // namespace game
