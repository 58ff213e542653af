#pragma once
#include <limits>
#include <memory>

#include "platform/display/Sprite.h"

namespace game {

// A container whose width and height are stored numbers: setting them neither scales the container nor
// follows its children, and reading them gives the stored value (not a number until first set).
class FixedSizeSprite : public platform::Sprite {
 public:
  FixedSizeSprite() = default;

  double width() const override { return width_; }
  void setWidth(double v) override { width_ = v; }
  double height() const override { return height_; }
  void setHeight(double v) override { height_ = v; }

 private:
  double width_ = std::numeric_limits<double>::quiet_NaN();
  double height_ = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace game
