#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Tween.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The parts the secret shop's and the badge exchange's cells share: a ground, the goods icon, the name and a
// second line beside it, and the prompt under them.
struct ShopCell {
  std::shared_ptr<platform::Sprite> content;
  GoodsItemPtr icon;
  std::shared_ptr<MyLabel> name, second, prompt;

  // Builds the parts into the cell.
  static ShopCell build(platform::Sprite& cell, double w, double h, const std::string& promptText,
                        uint32_t secondColor);
  // The row ground of the shop lists, under the cell's touches.
  static void ground(platform::Sprite& cell, double w, double h);
  // A left-aligned label added to the parent at (x, y).
  static std::shared_ptr<MyLabel> label(platform::Sprite& parent, double x, double y, double w, uint32_t color,
                                        float size, double h = 26);
  // The prompt's endless fade out and back, started on the main juggler.
  static std::shared_ptr<platform::Tween> blink(const std::shared_ptr<MyLabel>& prompt);
};

// The pressed look the shop cells share: a press that does not begin on the icon shrinks the content to 95 %
// and moves it 5 px right and down; the first move of that touch, or its end, restores it.
struct ShopCellPress {
  bool pressed = false;
  bool iconTouch = false;  // the touch followed began on the icon (whose tip it is)

  void follow(platform::TouchEvent& te, platform::DisplayObject* cell, platform::DisplayObject* icon,
              platform::DisplayObject* content);
  void set(bool on, platform::DisplayObject* content);
};

}  // namespace game
