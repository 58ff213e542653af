#pragma once
#include <memory>

#include "platform/display/FragmentFilter.h"
#include "tables/utils/FilterDesc.h"

namespace game {

// Turns the filters that the tables describe as data into filters of the display tree.
class DisplayFilters {
 public:
  DisplayFilters() = delete;
  static std::shared_ptr<platform::ColorMatrixFilter> toFilter(const ColorMatrixFilterDesc& desc);
  static std::shared_ptr<platform::BlurFilter> toFilter(const BlurFilterDesc& desc);
  // A new grey filter of disabled controls (EffectsInfo.gray_colormatrixfilter_baw).
  static std::shared_ptr<platform::ColorMatrixFilter> gray();
};

}  // namespace game
