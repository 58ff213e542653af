/*
 * Copies ColorUtil's constant matrices, or the given blur values, into new filter descriptions, so
 * changing one leaves the shared constants alone.
 */
#include "tables/utils/EffectsInfo.h"

#include "tables/utils/ColorUtil.h"

namespace game {

std::shared_ptr<ColorMatrixFilterDesc> EffectsInfo::gray_colormatrixfilter_baw() {
  return std::make_shared<ColorMatrixFilterDesc>(ColorMatrixFilterDesc{ColorUtil::GRAY_MATRIX_BAW});
}

std::shared_ptr<ColorMatrixFilterDesc> EffectsInfo::gray_colormatrixfilter_baw1() {
  // Each colour keeps factor 1 and gains 50, so 100 becomes 150.
  return std::make_shared<ColorMatrixFilterDesc>(ColorMatrixFilterDesc{ColorUtil::BRIGHTEN_MATRIX});
}

std::shared_ptr<BlurFilterDesc> EffectsInfo::getBlurBitmapFilter(double blurX, double blurY, int resolution) {
  return std::make_shared<BlurFilterDesc>(BlurFilterDesc{blurX, blurY, resolution});
}

}  // namespace game
