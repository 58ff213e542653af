/*
 * Shows a goddess's halo skill as an icon and answers a tap on it in one of two ways, chosen at
 * construction. "setData" picks the picture and keeps the card, which a later tap hands to the
 * popup. The popup and its callout live as a pair from the tap until the callout closes or the
 * icon is disposed.
 */
#include "goddess/SingleBuff.h"

#include "goddess/BuffInfoView.h"
#include "goddess/GoddessHalo.h"
#include "goddess/GoddessModel.h"
#include "platform/display/TouchEvent.h"
#include "session/models/ModenManager.h"
#include "shell/resources/Assets.h"
#include "tables/csv/CsvManager.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

SingleBuff::SingleBuff(bool hander, bool embattle) : BuffSkillBase(NoLook{}), embattle_(embattle) {
  di_ = ComponentsFactory::skinImage("godBuffDi");
  if (di_->texture()) di_->readjustSize();
  addChild(di_);
  pic_ = ComponentsFactory::skinImage("Buff_005");
  pic_->setWidth(PICTURE_SIZE);
  pic_->setHeight(PICTURE_SIZE);
  pic_->setPosition(PICTURE_AT, PICTURE_AT);
  addChild(pic_);
  if (hander) setSureHander(true);
}

SingleBuff::~SingleBuff() = default;

// A null card clears the stored card but leaves the last picture and skill id. When the tables are
// not loaded, or the row or texture is missing, the picture stays while the skill id has already
// changed.
void SingleBuff::setData(const std::shared_ptr<Card>& card) {
  card_ = card;
  if (!card) return;
  skillId_ = goddesshalo::currentSkill(*card);
  auto row = CsvManager::Instance().isCsvInit() ? CsvManager::Instance().buffSkillCsv().getRecord(skillId_) : nullptr;
  if (!row) return;
  if (auto t = Assets::getTexture(row->getString("Csv_IconName"))) {
    pic_->setTexture(t);
    pic_->setWidth(PICTURE_SIZE);
    pic_->setHeight(PICTURE_SIZE);
  }
}

void SingleBuff::setSureHander(bool on) {
  // Repeated calls with the same value do nothing, so the listener is never added twice.
  if (on == attached_) return;
  attached_ = on;
  const auto l = platform::Listener::bind(this, &SingleBuff::onTouch);
  if (on)
    pic_->addEventListener(platform::TouchEvent::TOUCH, l);
  else
    pic_->removeEventListener(platform::TouchEvent::TOUCH, l);
}

void SingleBuff::onTouch(platform::Event& e) {
  auto& te = static_cast<platform::TouchEvent&>(e);
  if (!te.getTouch(pic_.get(), platform::TouchPhase::Began)) return;
  if (embattle_) {
    // The 1 is the number of the sub-view to open, the halo layout.
    ModenManager::getInstance().initGoddessModel().dispatchEventWith(GoddessModel::UNLOAD_SCREEN, false, 1);
    return;
  }
  // While a callout is open, further taps are ignored.
  if (callout_) return;
  // The popup settings are read only here, so a setter called later affects the next popup, not
  // the open one.
  popup_ = std::make_shared<BuffInfoView>(viewX_, viewY_, spaceX_, spaceY_, onlyShowBuff_, showBuffDi_);
  popup_->setData(card_);
  popup_->setTouchable(false);
  callout_ = platform::Callout::show(popup_, pic_, platform::CalloutDirection::Any, true);
  if (!callout_) return;
  callout_->setPadding(12);
  // Without background and arrows, only the popup's own content is seen.
  callout_->setBackgroundSkin(nullptr);
  callout_->setTopArrowSkin(nullptr);
  callout_->setRightArrowSkin(nullptr);
  callout_->setBottomArrowSkin(nullptr);
  callout_->setLeftArrowSkin(nullptr);
  callout_->setTouchable(false);
  callout_->addEventListener(platform::Callout::CLOSE, platform::Listener::bind(this, &SingleBuff::onPopupClosed));
}

void SingleBuff::onPopupClosed(platform::Event&) {
  if (popup_) popup_->dispose();
  popup_.reset();
  if (callout_) callout_->dispose();
  // Clearing the callout is what lets the next tap open a new one.
  callout_.reset();
}

void SingleBuff::dispose() {
  if (isDisposed()) return;
  setSureHander(false);
  if (callout_) {
    // The listener goes first, so a CLOSE sent during removal cannot run "onPopupClosed" and reset
    // the pointer that the next lines use.
    callout_->removeEventListeners(platform::Callout::CLOSE);
    callout_->removeFromParent();
    callout_->dispose();
    callout_.reset();
  }
  if (popup_) popup_->dispose();
  popup_.reset();
  card_.reset();
  platform::Sprite::dispose();
}

}  // namespace game
