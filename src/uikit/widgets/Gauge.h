#pragma once
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

// A bar that shows the left part of its picture, ratio times its width, at the picture's own scale (cropped,
// not squeezed).
class Gauge : public platform::Sprite {
 public:
  explicit Gauge(platform::TexturePtr texture);

  double ratio() const { return ratio_; }
  // Clamped to 0..1.
  void setRatio(double value);
  const std::shared_ptr<platform::Image>& image() const { return image_; }

 private:
  std::shared_ptr<platform::Image> image_;
  double ratio_ = 1;
};

using GaugePtr = std::shared_ptr<Gauge>;

}  // namespace game
