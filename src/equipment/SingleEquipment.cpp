/*
 * Draws an equipment item and reports a touch on it over the event bus after a short wait. setData
 * stores the item and redraws border, picture and marks; onTouch starts a timer whose callback
 * sends the item and place held at that moment. The timer and the pulse tween are registered
 * outside the icon, so cancelClick and removeRush have to take them back before it goes.
 */
#include "equipment/SingleEquipment.h"

#include <string>

#include "equipment/EquipmentModel.h"
#include "platform/core/App.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "session/records/EquipmentInfo.h"
#include "shell/events/GameDispatcher.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

SingleEquipment::SingleEquipment(std::shared_ptr<EquipmentInfo> item, bool tappable) : tappable_(tappable) {
  box_ = std::make_shared<GoodsBox>();
  box_->setVisible(false);
  addChild(box_);
  lockMark_ = ComponentsFactory::createCommonInstanceImg("Equip.Lock");
  lockMark_->setVisible(false);
  addChild(lockMark_);
  level_ = std::make_shared<MyLabel>("", SIZE - 6, LEVEL_COLOR, "right", 22, 16, true);
  level_->setPosition(0, SIZE - 24);
  level_->setVisible(false);
  addChild(level_);
  if (tappable_) addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &SingleEquipment::onTouch));
  if (item) setData(item);
}

SingleEquipment::~SingleEquipment() { cancelClick(); }

void SingleEquipment::setData(const std::shared_ptr<EquipmentInfo>& item) {
  if (!item) return;
  edata_ = item;
  setLock(item->lock);
  // Without a table row the quality counts as 0, which also hides the level and refine marks.
  const int64_t quality = item->pCsv ? item->pCsv->getInt("Csv_Quality") : 0;
  box_->showBoxBorderTx(GoodsBox::BOX_BORDER_PREFIX + std::to_string(quality), SIZE, SIZE);
  box_->showBoxIconTx(item->pCsv ? item->pCsv->getString("Csv_ResourceId") : std::string(), false, false);
  box_->setVisible(true);
  // Each item is drawn afresh: marks of an earlier item go.
  removeRush();
  const bool marks = quality > 0 && item->pos != EquipmentModel::POS_OUTPUT;
  level_->setVisible(marks);
  if (!marks) return;
  level_->setText("+" + std::to_string(item->level));
  if (item->rushLevel <= 0) return;
  rush_ = std::make_shared<MyLabel>("+" + std::to_string(item->rushLevel), SIZE - 6, RUSH_COLOR, "right", 22, 16, true);
  rush_->setPosition(0, 2);
  addChild(rush_);
  pulse_ = std::make_shared<platform::Tween>(rush_, 0.5, platform::Ease::EaseInOut);
  pulse_->fadeTo(0).setReverse(true).setRepeatCount(0);
  platform::Juggler::main().add(pulse_);
}

void SingleEquipment::setLock(int32_t value) {
  lock_ = value;
  lockMark_->setVisible(value != 0);
}

void SingleEquipment::onTouch(platform::Event& event) {
  auto* touch = dynamic_cast<platform::TouchEvent*>(&event);
  if (!touch || !touch->getTouch(this, platform::TouchPhase::Began)) return;
  // A new touch restarts the wait: touches at 0 and 150 ms give one click, at 350 ms.
  cancelClick();
  clickTimer_ = platform::App::instance().timers().setTimeout(
      [this] {
        // Cleared before the dispatch, so a listener that disposes this icon does not try to clear
        // a timer that has already fired.
        clickTimer_ = 0;
        GameDispatcher::getInstance().dispatch(CLICK, Click{edata_, pos_});
      },
      CLICK_DELAY_MS);
}

void SingleEquipment::cancelClick() {
  // The application may be gone when a late icon is destroyed; 0 stands for no timer running.
  if (clickTimer_ && platform::App::exists()) platform::App::instance().timers().clear(clickTimer_);
  clickTimer_ = 0;
}

void SingleEquipment::removeRush() {
  // The tween was handed to the main juggler, so dropping pulse_ alone would not take it out of
  // there.
  if (pulse_) platform::Juggler::main().remove(pulse_.get());
  pulse_.reset();
  if (rush_) rush_->removeFromParent();
  rush_.reset();
}

void SingleEquipment::dispose() {
  if (isDisposed()) return;
  // A rebuild after an answer disposes icons while a touch on them may still be counting down.
  cancelClick();
  removeEventListeners(platform::TouchEvent::TOUCH);
  removeRush();
  if (box_) box_->dispose();
  platform::Sprite::dispose();
}

}  // namespace game
