#pragma once
#include "platform/text/TextField.h"

namespace game {

// Single-line texts that must show whole in a box of fixed width (a name on its ribbon, a name in a ranking
// column): a text wider than the box is set smaller, down to a floor, instead of being cut or wrapped.
//   FitText::shrink(*title, 20);   // after each setText, with the size the label is designed for
struct FitText {
  static constexpr float MIN_SIZE = 10;
  // Sets the field to one line at `size`, then to the largest size down to minSize at which the text fits.
  static void shrink(platform::TextField& field, float size, float minSize = MIN_SIZE);
};

}  // namespace game
