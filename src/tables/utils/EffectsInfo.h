#pragma once
#include <memory>

#include "tables/utils/FilterDesc.h"

namespace game {

// Ready-made display filters. Every call gives a new filter, which its user owns.
class EffectsInfo {
 public:
  // Grey (black and white) look of disabled controls.
  static std::shared_ptr<ColorMatrixFilterDesc> gray_colormatrixfilter_baw();
  // 50 brighter on red, green and blue.
  static std::shared_ptr<ColorMatrixFilterDesc> gray_colormatrixfilter_baw1();
  static std::shared_ptr<BlurFilterDesc> getBlurBitmapFilter(double blurX = 1, double blurY = 1, int resolution = 1);
};

}  // namespace game
