#pragma once
#include <array>

namespace game {

// 4 rows of 5 (red, green, blue, alpha out): factors of the input red, green, blue, alpha and an offset
// on the 0 to 255 scale.
using ColorMatrix = std::array<double, 20>;

// Filters as data; the UI kit turns them into filters of the display tree or of a text field.
struct ColorMatrixFilterDesc {
  ColorMatrix matrix{};
};

struct BlurFilterDesc {
  double blurX = 1;
  double blurY = 1;
  int resolution = 1;
};

}  // namespace game
