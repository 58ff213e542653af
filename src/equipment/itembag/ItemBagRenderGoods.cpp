/*
 * Shows one item cell with a notice dot and turns a tap into a selection event. onTouch sends the
 * cell itself over the global dispatcher, where ItemBagScreen picks it up and opens the detail
 * popup.
 */
#include "equipment/itembag/ItemBagRenderGoods.h"

#include "platform/display/TouchEvent.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "shell/events/GameDispatcher.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/tips/TipsManager.h"

namespace game {

using platform::Listener;

ItemBagRenderGoods::ItemBagRenderGoods() : GoodsItem(SMALL_GRID, false) {
  setTipsDelay(500);
  dot_ = ComponentsFactory::skinImage(NOTICE_DOT);
  dot_->setTouchable(false);
  dot_->setPosition(SIZE - 22, -4);
  dot_->setVisible(false);
  addChild(dot_);
  addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &ItemBagRenderGoods::onTouch));
}

ItemBagRenderGoods::~ItemBagRenderGoods() = default;

void ItemBagRenderGoods::showFull() {
  // An item the bag does not hold gives null and hides the dot.
  auto item = ModenManager::getInstance().initItemPartModen().getItemById(id());
  dot_->setVisible(item && item->ifCanMix());
}

void ItemBagRenderGoods::onTouch(platform::Event& event) {
  auto* touch = dynamic_cast<platform::TouchEvent*>(&event);
  const platform::Touch* t = touch ? touch->getTouch(this, platform::TouchPhase::Ended) : nullptr;
  // A press that brought up the tip must not also select the item when it is released.
  if (!t || isTipsStopBubble()) return;
  const platform::Point p = t->getLocation(this);
  if (p.x < 0 || p.y < 0 || p.x > SIZE || p.y > SIZE) return;  // released off the cell
  // The cast matters: the screen reads the event data as exactly this shared pointer type.
  GameDispatcher::getInstance().dispatch(SELECT_ITEM_EVENT, std::static_pointer_cast<ItemBagRenderGoods>(handle()));
}

void ItemBagRenderGoods::dispose() {
  if (isDisposed()) return;
  removeEventListeners(platform::TouchEvent::TOUCH);
  TipsManager::getIns().removeEvent(this);
  GoodsItem::dispose();
}

}  // namespace game
