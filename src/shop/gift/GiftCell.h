#pragma once
#include <functional>
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace game {

class GiftShopItemPic;

// The parts a limited-gift or week-gift cell shares: its backgrounds, title, pack picture (a touch opens the
// contents pop-up through `addGood`), stock box and text, and the sold-out stamp.
struct GiftCell {
  double width = 180, height = 270, picX = 40, picY = 45, stockY = 160;
  std::shared_ptr<platform::TextField> title, stock;
  std::shared_ptr<GiftShopItemPic> pic;
  std::shared_ptr<platform::Image> numBox, over;
  void build(platform::Sprite& cell, std::function<void(const std::shared_ptr<platform::DisplayObject>&)> addGood);
  // A centred one-line text.
  static std::shared_ptr<platform::TextField> text(double w, float size, uint32_t color);
};

}  // namespace game
