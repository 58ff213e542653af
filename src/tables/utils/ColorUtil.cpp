/*
 * Maps colour types and quality numbers to fixed colours, and effect names to tint matrices. The
 * number lookups fall back to white when out of range, while an unknown tint name gives no matrix.
 * Card colours take two steps: getGoddesQualityIndex reduces the quality to a band, which then
 * indexes the shared colour array.
 */
#include "tables/utils/ColorUtil.h"

namespace game {

// Created during static initialisation, so another source file's static initialiser may run while
// this pointer is still null. The filter is const because its users share it.
const std::shared_ptr<const ColorMatrixFilterDesc> ColorUtil::GRAY_COLORMATRIXFILTER =
    std::make_shared<const ColorMatrixFilterDesc>(ColorMatrixFilterDesc{GRAY_MATRIX});
const std::shared_ptr<const ColorMatrixFilterDesc> ColorUtil::GRAY_COLORMATRIXFILTER_BAW =
    std::make_shared<const ColorMatrixFilterDesc>(ColorMatrixFilterDesc{GRAY_MATRIX_BAW});

uint32_t ColorUtil::getColorUint(int type) {
  static constexpr uint32_t kByType[] = {COLOR_WHITE_UINT,  COLOR_GREEN_UINT,  COLOR_BLUE_UINT,
                                         COLOR_PURPLE_UINT, COLOR_ORANGE_UINT, COLOR_RED_UINT};
  return type >= 0 && type < 6 ? kByType[type] : COLOR_WHITE_UINT;
}

std::string_view ColorUtil::getItemColorByQuality(int quality) {
  // Starts at quality 1, hence the index shift: quality 2 gives "#7aee8a". Quality 0 falls back to
  // white.
  static constexpr std::string_view kByQuality[] = {"#ffffff", "#7aee8a", "#4589eb", "#660ab0", "#ff872f", "#FF1111"};
  return quality >= 1 && quality <= 6 ? kByQuality[quality - 1] : "#ffffff";
}

std::string_view ColorUtil::getEquipColorByQuality(int quality) {
  // Unlike the item colours this table starts at quality 0, so quality 2 reads entry 2, "#19D837".
  static constexpr std::string_view kByQuality[] = {"#8A8A87", "#FFFFFF", "#19D837", "#2569FF",
                                                    "#660ab0", "#ECA014", "#FF1111"};
  return quality >= 0 && quality <= 6 ? kByQuality[quality] : "#FFFFFF";
}

int ColorUtil::getGoddesQualityIndex(int quality) {
  switch (quality) {
    case 3:
    case 4:
      return 1;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 17:
    case 18:
      return 2;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
      return 3;
    case 15:
    case 16:
      return 4;
    // Qualities 1 and 2 and every unlisted number share band 0.
    default:
      return 0;
  }
}

std::string_view ColorUtil::getCardColorByQuality(int quality) {
  // The band is always 0 to 4, so the array needs no range check. Quality 12 gives band 3 and
  // "#660ab0".
  return GODDES_COLOR_ARRAY[getGoddesQualityIndex(quality)];
}

// Names must match exactly. The four matrices leave alpha unchanged, and some feed it into a
// colour: "obj_blue" turns an opaque (100, 50, 20) into (20, 70, 255).
std::optional<ColorMatrix> ColorUtil::getColorArrayByType(std::string_view name) {
  if (name == "obj_blue") return ColorMatrix{0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
  if (name == "obj_gold") return ColorMatrix{0, 3, 1, 0, 0, 1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0};
  if (name == "obj_kelly") return ColorMatrix{0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0};
  if (name == "obj_red") return ColorMatrix{1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
  return std::nullopt;
}

}  // namespace game
