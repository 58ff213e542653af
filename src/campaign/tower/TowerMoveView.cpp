/*
 * Draws the climb: the player's head on the current floor, markers for the floors above it and an
 * arrow to the next. curBarrier_ drives the whole layout and also decides what a tap does, so a
 * tap on the next floor starts the fight checks in TowerMoveCtrl. A reset reported by the model
 * plays a descent in which a repeating timer starts one slide after another, each ending in a
 * fresh layout on a lower floor. The timer and the tween are separate, and both must be stopped
 * before the view goes away.
 */
#include "campaign/tower/TowerMoveView.h"

#include "campaign/TowerModel.h"
#include "campaign/tower/TowerMoveCtrl.h"
#include "cards/CardLayoutModel.h"
#include "cards/CardPartModen.h"
#include "platform/core/Singleton.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "session/models/ModenManager.h"
#include "shell/timer/TimerManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

using platform::Listener;

TowerMoveView::TowerMoveView(TowerModel& model) : model_(model) {
  body_ = std::make_shared<TowerBody>();
  body_->setData(model_.towerType);
  addChild(body_);
  for (auto& marker : avatarList_) {
    marker = std::make_shared<TowerBarrier>(model_);
    marker->addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &TowerMoveView::onMarkerTouch));
    addChild(marker);
  }
  head_ = std::make_shared<TowerHead>();
  head_->addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &TowerMoveView::onMarkerTouch));
  addChild(head_);
  arrow_ = std::make_shared<TowerNextPassArrow>();
  addChild(arrow_);
  auto& models = ModenManager::getInstance();
  // Guid 0 means there is no lead card, and the head then gets none.
  playerGuid_ = models.initCardLayoutModel().getLeadGuidByType(0);
  if (playerGuid_ != 0) head_->setCard(models.initCardPartModel().getCardByGuid(playerGuid_));
  initData();
  model_.addEventListener(TowerModel::UPDATE_TOWER_MESSAGE, Listener::bind(this, &TowerMoveView::onProgress));
  listening_ = true;
}

TowerMoveView::~TowerMoveView() {
  // model_ is a reference obtained through the manager, so it must not be used once the manager is
  // gone.
  if (listening_ && platform::Singleton<ModenManager>::exists())
    model_.removeEventListener(TowerModel::UPDATE_TOWER_MESSAGE, Listener::bind(this, &TowerMoveView::onProgress));
  stopSlide();
}

void TowerMoveView::initData() {
  curLevel_ = model_.getNowLevel();
  curBarrier_ = model_.getCurrenBarrier();
  setAvatarListPos();
  setstate_ = false;
}

void TowerMoveView::setAvatarListPos() {
  // A running slide would go on changing y after the reset to 0 below, so it is removed first.
  if (slide_ && platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().remove(slide_.get());
  slide_.reset();
  setY(0);
  body_->setY(towerInitPos);
  const int32_t c = curBarrier_;
  // The parity of the current floor picks one of two mirrored layouts. For c = 4 the head is at
  // (240, 440), floor 5 at (80, 290) and floor 6 at (230, 140); for c = 5 the head is at (80, 300)
  // and floor 6 at (230, 150).
  const bool even = c % 2 == 0;
  const double headY = even ? 440 : 300;
  head_->setPosition(even ? 240 : 80, headY);
  arrow_->setPosition(even ? 110 : 270, even ? 190 : 70);
  for (int i = 0; i < SLOTS; ++i) {
    const int32_t floor = c + i;
    const bool near = even ? (i == 0 || i == 3) : (i == 0 || i == 2 || i == 4);
    auto& marker = avatarList_[static_cast<size_t>(i)];
    marker->setPosition(floor % 2 == 0 ? 230 : 80, headY - (near ? 140 : 150) * i);
    marker->setLabel(floor);
    // Slot 0 is the current floor, where the head stands, so its marker stays hidden, as do floors
    // beyond the tower's last.
    marker->setVisible(c < floor && floor <= model_.number);
  }
  arrow_->setVisible(c + 1 <= model_.number);
  head_->setLabel(c);
}

void TowerMoveView::onMarkerTouch(platform::Event& event) {
  auto* te = dynamic_cast<platform::TouchEvent*>(&event);
  auto* target = dynamic_cast<platform::DisplayObject*>(event.currentTarget());
  if (!te || !target) return;
  const platform::Touch* t = te->getTouch(target, platform::TouchPhase::Ended);
  // A tap counts when the finger lifts inside the same target; dragging off it cancels.
  if (!t || !target->hitTest(t->getLocation(target))) return;
  if (target == head_.get())
    towerHeadClick(head_->floor());
  else if (auto* marker = dynamic_cast<TowerBarrier*>(target))
    towerHeadClick(marker->index());
}

// The current floor does nothing, the next one starts the fight checks, and any other shows a
// message naming the next floor.
void TowerMoveView::towerHeadClick(int32_t floor) {
  if (floor == curBarrier_) return;
  if (floor == curBarrier_ + 1) {
    TowerMoveCtrl::getInstance().battleTower();
    return;
  }
  MessageCtrl::getInstance().showMessage(lan(1606, curBarrier_ + 1), 1);
}

void TowerMoveView::onProgress(platform::Event&) {
  curLevel_ = model_.getNowLevel();
  curBarrier_ = model_.getCurrenBarrier();
  head_->setLabel(curBarrier_);
  // Each tower has its own reset flag, and number tells which one applies.
  if (model_.number == TowerModel::NUMBER ? model_.isReset() : model_.isReset_1()) restMove();
}

void TowerMoveView::restMove() {
  stopSlide();
  const int32_t p = model_.preRestLevel;
  // Each step drops two floors and the last goes to 0. From p = 7 there are three steps, ending on
  // floors 5, 3 and 0; p = 1 still gets one step, and then no timer is needed.
  moveNum_ = std::max(1, p / 2);
  curBarrier_ = p;
  restween();
  if (moveNum_ > 0) {
    slideTimer_ = true;
    TimerManager::getInstance().add(SLIDE_MS, TimerDriver::TimerFn::bind(this, &TowerMoveView::restween), 0);
  }
}

void TowerMoveView::restween() {
  if (moveNum_ <= 0) {
    stopSlide();
    return;
  }
  // onStepDone also lays out at curBarrier_ and puts y back to 0, so the next slide starts from
  // the same place.
  if (slide_) {  // the step before has not ended yet: end it first
    platform::Juggler::main().remove(slide_.get());
    onStepDone();
  }
  --moveNum_;
  body_->setY(towerMovePos);
  // shared_from_this needs a shared_ptr owner, so a slide must not be started from the
  // constructor.
  slide_ = std::make_shared<platform::Tween>(shared_from_this(), SLIDE_MS / 1000.0);
  slide_->animate("y", y() - SLIDE);
  slide_->onComplete = [this] { onStepDone(); };
  platform::Juggler::main().add(slide_);
  curBarrier_ = moveNum_ == 0 ? 0 : curBarrier_ - 2;
  // Stops the timer but leaves the last tween running, so its completion can still lay out floor
  // 0.
  if (moveNum_ == 0) stopSlide();
}

void TowerMoveView::onStepDone() {
  // Cleared first, so setAvatarListPos doesn't try to remove the finished tween.
  slide_.reset();
  setAvatarListPos();
}

void TowerMoveView::stopSlide() {
  if (!slideTimer_) return;
  slideTimer_ = false;
  if (platform::Singleton<TimerDriver>::exists())
    TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &TowerMoveView::restween));
}

void TowerMoveView::dispose() {
  stopSlide();
  // The tween's completion callback holds a raw this, so it must not fire after disposal;
  // stopSlide alone doesn't cancel it.
  if (slide_ && platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().remove(slide_.get());
  slide_.reset();
  if (listening_) {
    listening_ = false;
    model_.removeEventListener(TowerModel::UPDATE_TOWER_MESSAGE, Listener::bind(this, &TowerMoveView::onProgress));
  }
  if (arrow_) arrow_->dispose();
  platform::Sprite::dispose();
}

}  // namespace game
