/*
 * Lowers the font size in steps of one until the measured line fits between the box's two gutters.
 */
#include "uikit/widgets/FitText.h"

#include "platform/text/TextLayout.h"

namespace game {

void FitText::shrink(platform::TextField& field, float size, float minSize) {
  field.setWordWrap(false);
  // Starting from the full size lets a shorter text grow back.
  field.setFontSize(size);
  const double room = field.boxWidth() - 2 * platform::text::kTrueTypeGutter;
  while (field.textWidth() > room && field.fontSize() - 1 >= minSize) field.setFontSize(field.fontSize() - 1);
}

}  // namespace game
