#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tables/utils/FilterDesc.h"

namespace game {

// The shared colours of qualities and colour types, and the grey and tint matrices.
class ColorUtil {
 public:
  static constexpr int COLOR_WHITE_TYPE = 0;
  static constexpr int COLOR_GREEN_TYPE = 1;
  static constexpr int COLOR_BLUE_TYPE = 2;
  static constexpr int COLOR_PURPLE_TYPE = 3;
  static constexpr int COLOR_ORANGE_TYPE = 4;
  static constexpr int COLOR_RED_TYPE = 5;
  static constexpr uint32_t COLOR_WHITE_UINT = 0xFFFFFF;
  static constexpr uint32_t COLOR_GREEN_UINT = 0x0EDA26;
  static constexpr uint32_t COLOR_BLUE_UINT = 0x1582FD;
  static constexpr uint32_t COLOR_PURPLE_UINT = 0x660AB0;
  static constexpr uint32_t COLOR_ORANGE_UINT = 0xFF8400;
  static constexpr uint32_t COLOR_RED_UINT = 0xFF0000;

  // Colours of the card and goddess quality bands 0 to 4, as mark-up texts and as numbers.
  static constexpr std::array<std::string_view, 5> GODDES_COLOR_ARRAY = {"#ffffff", "#7aee8a", "#4589eb", "#660ab0",
                                                                         "#ff872f"};
  static constexpr std::array<uint32_t, 5> GODDES_COLOR_UINT_ARRAY = {0xFFFFFF, 0x7AEE8A, 0x4589EB, 0x660AB0, 0xFF872F};

  static constexpr ColorMatrix GRAY_MATRIX = {0.299, 0.587, 0.114, 0, 0, 0.299, 0.587, 0.114, 0, 0,
                                              0.299, 0.587, 0.114, 0, 0, 0,     0,     0,     1, 0};
  static constexpr ColorMatrix GRAY_MATRIX_BAW = {0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0,
                                                  0.3086, 0.6094, 0.082, 0, 0, 0,      0,      0,     1, 0};
  static constexpr ColorMatrix BRIGHTEN_MATRIX = {1, 0, 0, 0, 50, 0, 1, 0, 0, 50, 0, 0, 1, 0, 50, 0, 0, 0, 1, 0};

  // Shared text-field filters: one object each, set on every text field that uses it.
  static const std::shared_ptr<const ColorMatrixFilterDesc> GRAY_COLORMATRIXFILTER;
  static const std::shared_ptr<const ColorMatrixFilterDesc> GRAY_COLORMATRIXFILTER_BAW;

  // The number of colour type 0 to 5; white for any other type.
  static uint32_t getColorUint(int type);
  static std::string_view getItemColorByQuality(int quality);
  static std::string_view getEquipColorByQuality(int quality);
  // The band 0 to 4 of a card or goddess quality; 17 and 18 are blue (band 2).
  static int getGoddesQualityIndex(int quality);
  static std::string_view getCardColorByQuality(int quality);
  static std::string_view getGodColorByQuality(int quality) { return getCardColorByQuality(quality); }
  // The tint of a buff's object effect ("obj_blue", "obj_gold", "obj_kelly", "obj_red"); nothing otherwise.
  static std::optional<ColorMatrix> getColorArrayByType(std::string_view name);
};

}  // namespace game
