/*
 * Assembles the common parts of a shop grid cell and drives their pressed look. build() hangs
 * everything on one content sprite inside the cell, so ShopCellPress can shrink and shift the
 * drawing while the cell, whose touches it follows, keeps its own place and size.
 */
#include "shop/market/ShopCell.h"

#include "platform/tween/Juggler.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

ShopCell ShopCell::build(platform::Sprite& cell, double w, double h, const std::string& promptText,
                         uint32_t secondColor) {
  ShopCell c;
  c.content = std::make_shared<platform::Sprite>();
  cell.addChild(c.content);
  // The ground takes the touches of the cell's blank parts.
  if (auto bg = ComponentsFactory::createCommonInstance9Img("shop.slotBg", w, h)) c.content->addChild(bg);
  c.icon = std::make_shared<GoodsItem>(GoodsItem::SMALL_GRID);
  c.icon->setPosition(14, 20);
  c.content->addChild(c.icon);
  c.name = std::make_shared<MyLabel>("", 124, 0xFFFFFF, "left", 26, 18);
  c.name->setPosition(122, 16);
  c.content->addChild(c.name);
  c.second = std::make_shared<MyLabel>("", 124, secondColor, "left", 24, 16);
  c.second->setPosition(122, 44);
  c.content->addChild(c.second);
  c.prompt = std::make_shared<MyLabel>(promptText, w, 0x66FF66, "center", 26, 16);
  c.prompt->setPosition(0, 114);
  c.prompt->setTouchable(false);
  c.content->addChild(c.prompt);
  return c;
}

void ShopCell::ground(platform::Sprite& cell, double w, double h) {
  if (auto bg = ComponentsFactory::createCommonInstance9Img("shop.slotBg", w, h)) {
    bg->setTouchable(false);
    cell.addChild(bg);
  }
}

std::shared_ptr<MyLabel> ShopCell::label(platform::Sprite& parent, double x, double y, double w, uint32_t color,
                                         float size, double h) {
  auto l = std::make_shared<MyLabel>("", w, color, "left", h, size);
  l->setPosition(x, y);
  parent.addChild(l);
  return l;
}

std::shared_ptr<platform::Tween> ShopCell::blink(const std::shared_ptr<MyLabel>& prompt) {
  auto t = std::make_shared<platform::Tween>(prompt, 0.5, platform::Ease::EaseInOut);
  // Each half of the fade takes 0.5 s, so one blink lasts 1 s. It never finishes by itself: the
  // caller must keep the returned tween and take it off the juggler.
  t->fadeTo(0).setReverse(true).setRepeatCount(0);
  platform::Juggler::main().add(t);
  return t;
}

void ShopCellPress::set(bool on, platform::DisplayObject* content) {
  // Repeated calls with the same state end here, so a long drag restores the content only once.
  if (pressed == on || !content) return;
  pressed = on;
  constexpr double kScale = 0.95, kShift = 5;
  content->setScale(on ? kScale : 1);
  // Going back to 0 relies on the content resting at the cell's origin, where build() leaves it. A
  // 250 x 150 cell shrinks by 12.5 x 7.5, so a shift of 5 keeps it roughly centred.
  content->setPosition(on ? kShift : 0, on ? kShift : 0);
}

void ShopCellPress::follow(platform::TouchEvent& te, platform::DisplayObject* cell, platform::DisplayObject* icon,
                           platform::DisplayObject* content) {
  if (te.getTouch(cell, platform::TouchPhase::Began)) {
    // Decided once at the start of the touch. After a press on the icon, pressed stays false, so
    // the later move or end changes nothing.
    iconTouch = icon && te.getTouch(icon, platform::TouchPhase::Began) != nullptr;
    if (!iconTouch) set(true, content);
  } else if (te.getTouch(cell, platform::TouchPhase::Moved) || te.getTouch(cell, platform::TouchPhase::Ended)) {
    set(false, content);
  }
}

}  // namespace game
