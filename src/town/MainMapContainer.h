#pragma once
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

// The town map: three background layers (drawn at twice their textures' size) under the buildings; the two
// back layers move against the scroll so that they seem farther away.
class MainMapContainer : public platform::Sprite {
 public:
  static constexpr double LAYER2_Y = 140;
  static constexpr double LAYER2_FACTOR = 0.35;
  static constexpr double LAYER3_FACTOR = 0.55;

  MainMapContainer();
  // value is minus the scroll position.
  void setOffsetX(double value);
  void dispose() override;

  const std::shared_ptr<platform::Image>& layer1() const { return layer1_; }
  const std::shared_ptr<platform::Image>& layer2() const { return layer2_; }
  const std::shared_ptr<platform::Image>& layer3() const { return layer3_; }

 private:
  std::shared_ptr<platform::Image> layer1_, layer2_, layer3_;
};

}  // namespace game
