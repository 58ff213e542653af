/*
 * Turns plain filter descriptions into new platform filters, including the gray one taken from the
 * effects table.
 */
#include "uikit/controls/DisplayFilters.h"

#include "tables/utils/EffectsInfo.h"

namespace game {

std::shared_ptr<platform::ColorMatrixFilter> DisplayFilters::toFilter(const ColorMatrixFilterDesc& desc) {
  platform::ColorMatrixFilter::Matrix m{};
  // The description must hold at least as many values as the filter's matrix.
  for (size_t i = 0; i < m.size(); ++i) m[i] = static_cast<float>(desc.matrix[i]);
  return std::make_shared<platform::ColorMatrixFilter>(m);
}

std::shared_ptr<platform::BlurFilter> DisplayFilters::toFilter(const BlurFilterDesc& desc) {
  auto f = std::make_shared<platform::BlurFilter>(desc.blurX, desc.blurY);
  // A resolution of 0 or less becomes 1.
  f->setResolution(desc.resolution > 0 ? desc.resolution : 1);
  return f;
}

std::shared_ptr<platform::ColorMatrixFilter> DisplayFilters::gray() {
  auto desc = EffectsInfo::gray_colormatrixfilter_baw();
  // Without a table entry, a default-constructed filter is returned, never nullptr.
  return desc ? toFilter(*desc) : std::make_shared<platform::ColorMatrixFilter>();
}

}  // namespace game
