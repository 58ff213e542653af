/*
 * Draws one button with a price caption and calls the given callback when a touch on the item
 * ends. The price is text alone; what a touch buys is up to the callback.
 */
#include "campwar/worldboss/WorldBossSkillItem.h"

#include "platform/display/TouchEvent.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

WorldBossSkillItem::WorldBossSkillItem(int kind, std::function<void()> onTouch)
    : kind_(kind), onTouch_(std::move(onTouch)) {
  const std::string base = kind == 0 ? "coinInspire" : "moneyInspire";
  button_ = ComponentsFactory::createButton(base + "1", base + "2", base + "3");
  button_->setSize(SIZE, SIZE);
  addChild(button_);
  caption_ = std::make_shared<MyLabel>(kind == 0 ? "花费10000金币几率提升10%战斗力" : "花费30钻石必然提升10%战斗力",
                                       140, 0xFFFFFF, "center", 40, 14);
  caption_->setWordWrap(true);
  // Centres the 140-wide caption under the 56-wide button: x runs from -42 to 98, around 28.
  caption_->setPosition(SIZE / 2 - 70, SIZE);
  addChild(caption_);
  addEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &WorldBossSkillItem::onTouchEvent));
}

void WorldBossSkillItem::onTouchEvent(platform::Event& e) {
  auto* te = dynamic_cast<platform::TouchEvent*>(&e);
  if (!te || !te->getTouch(this, platform::TouchPhase::Ended)) return;
  if (onTouch_) onTouch_();
}

}  // namespace game
