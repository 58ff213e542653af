/*
 * Scales the image and its right-hand texture coordinates by the same ratio, which crops the
 * picture without squeezing it.
 */
#include "uikit/widgets/Gauge.h"

#include <algorithm>
#include <cmath>

namespace game {

Gauge::Gauge(platform::TexturePtr texture) : image_(std::make_shared<platform::Image>(std::move(texture))) {
  addChild(image_);
}

void Gauge::setRatio(double value) {
  // NaN would pass through clamp, so it is turned into 0 first.
  ratio_ = std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
  image_->setScaleX(ratio_);
  const float u = static_cast<float>(ratio_);
  image_->setTexCoords(1, u, 0);
  image_->setTexCoords(3, u, 1);
}

}  // namespace game
