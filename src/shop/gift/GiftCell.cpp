/*
 * Assembles the parts shared by gift cells and leaves the text contents to the owner. Children are
 * added from back to front, so the order in build decides what covers what.
 */
#include "shop/gift/GiftCell.h"

#include "shop/giftshop/GiftShopItemPic.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

std::shared_ptr<platform::TextField> GiftCell::text(double w, float size, uint32_t color) {
  platform::TextFormat tf;
  tf.size = size;
  tf.color = color;
  tf.hAlign = platform::HAlign::Center;
  return std::make_shared<platform::TextField>(w, 24, "", tf);
}

// Reads the size and position fields once, so a cell with another layout must set them before this
// call. With the default width of 180, the stock box starts at (180 - 120) / 2 = 30.
void GiftCell::build(platform::Sprite& cell,
                     std::function<void(const std::shared_ptr<platform::DisplayObject>&)> addGood) {
  if (auto bg = ComponentsFactory::createCommonInstance9Img("Limitation.itemDi", width, height, 0, 0))
    cell.addChild(bg);
  if (auto t = ComponentsFactory::createCommonInstance9Img("Limitation.itemTitleDi", width - 10, 30, 5, 5))
    cell.addChild(t);
  numBox = ComponentsFactory::skinImage("Limitation.itemNumDi");
  numBox->setPosition((width - 120) / 2, stockY);
  cell.addChild(numBox);
  title = text(width - 10, 16, 0xFFE6A0);
  title->setPosition(5, 9);
  cell.addChild(title);
  pic = std::make_shared<GiftShopItemPic>();
  pic->setPosition(picX, picY);
  pic->showContentsOnTouch(std::move(addGood));
  cell.addChild(pic);
  stock = text(width - 10, 16, 0xFFFFFF);
  stock->setPosition(5, stockY + 3);
  cell.addChild(stock);
  over = ComponentsFactory::skinImage("Limitation.Over");
  over->setPosition(picX, picY + 18);
  // The stamp lies over the pack picture; touches must pass through it so that the contents can
  // still be opened.
  over->setTouchable(false);
  cell.addChild(over);
}

}  // namespace game
