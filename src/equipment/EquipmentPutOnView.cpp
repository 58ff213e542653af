/*
 * Draws the chosen card between its six slots and lays an icon over each slot it wears something
 * in. The slots and icons are kept in the shared EquipmentModel, while filled_ remembers by slot
 * type which are taken. A tap on the picture, or an AUTO_WEAR event, leads to autoWear, which only
 * sends a request; the display changes when cardEquipUpdate redraws from the model's records. The
 * constructor's bus listeners stay until dispose.
 */
#include "equipment/EquipmentPutOnView.h"

#include <algorithm>
#include <string>

#include "equipment/EquipmentBoxCtrl.h"
#include "equipment/EquipmentModel.h"
#include "equipment/HighlLightBox.h"
#include "equipment/ProtocalEquipmentSystem.h"
#include "equipment/SingleEmptyBox.h"
#include "equipment/SingleEquipment.h"
#include "platform/core/Singleton.h"
#include "platform/display/TouchEvent.h"
#include "session/records/Card.h"
#include "session/records/EquipmentInfo.h"
#include "shell/events/GameDispatcher.h"
#include "tables/text/KeyWord.h"
#include "uikit/icons/Avatar.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/tips/TipsManager.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

using platform::Listener;

namespace {
// Without a config row the type is -1, which matches no slot and marks nothing as filled.
int32_t slotType(const EquipmentInfo& e) { return e.pCsv ? static_cast<int32_t>(e.pCsv->getInt("Csv_Type")) : -1; }
}  // namespace

EquipmentPutOnView::EquipmentPutOnView(EquipmentBoxCtrl& ctrl) : ctrl_(ctrl) {
  auto& model = ctrl_.getEquipModel();
  name_ = std::make_shared<MyLabel>("", AVATAR_W, 0xFFFFFF, "center", 28, 20, true);
  name_->setPosition(AVATAR_X, 0);
  addChild(name_);
  avatar_ = std::make_shared<Avatar>(Avatar::SIZE_BIG, true);
  // Centres the picture on the slot columns: HEIGHT is 36 + 240 + 32 = 308, so y is 36 + (308 - 36
  // - 192) / 2 = 76.
  avatar_->setPosition(AVATAR_X, TOP + (HEIGHT - TOP - AVATAR_H) / 2);
  avatar_->setTipsDelay(TIP_DELAY_MS);
  avatar_->addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &EquipmentPutOnView::onAvatarTouch));
  addChild(avatar_);
  model.userEquipBotton.clear();
  for (size_t k = 0; k < SLOT_TYPES.size(); ++k) {
    auto slot = std::make_shared<SingleEmptyBox>();
    slot->setType(SLOT_TYPES[k]);
    slot->setLock(false);
    // Even k goes to the left column, odd k to the right, and k / 2 is the row. For k = 3, type 4,
    // x is 92 + 151 + 12 = 255 and y is 36 + 1 * 96 = 132.
    const double x = k % 2 == 0 ? 0 : AVATAR_X + AVATAR_W + 12;
    slot->setPosition(x, TOP + static_cast<double>(k / 2) * (SLOT + SLOT_GAP));
    addChild(slot);
    model.userEquipBotton.push_back(slot);
  }
  noCard_ = std::make_shared<MyLabel>(lan(535), 300, 0xFFFFFF, "left", 60, 16);
  noCard_->setPosition(0, HEIGHT + 8);
  noCard_->setVisible(false);
  addChild(noCard_);
  // Reads the picture's y, so the picture must be placed first; the frame extends 8 beyond it on
  // each side.
  highlight_ = std::make_shared<HighlLightBox>(AVATAR_W + 16, AVATAR_H + 16, AVATAR_X - 8, avatar_->y() - 8);
  addChild(highlight_);

  listening_ = true;
  auto& bus = GameDispatcher::getInstance();
  bus.addEventListener(SingleEmptyBox::AUTO_WEAR, Listener::bind(this, &EquipmentPutOnView::onAutoWear));
  bus.addEventListener(EquipmentModel::EQUIP_POWER, Listener::bind(this, &EquipmentPutOnView::onPower));
}

EquipmentPutOnView::~EquipmentPutOnView() = default;

std::shared_ptr<SingleEmptyBox> EquipmentPutOnView::slotOf(int32_t type) const {
  for (const auto& s : ctrl_.getEquipModel().userEquipBotton)
    if (s->type() == type) return s;
  return nullptr;
}

void EquipmentPutOnView::setCard() {
  auto card = ctrl_.getEquipModel().defaultCard;
  // Leaves the display untouched when no card is chosen; setZore is what shows the empty state.
  if (!card) return;
  name_->setHtmltext(card->pCsv ? card->pCsv->getString("Csv_Name") : std::string());
  avatar_->updateData(card);
  avatar_->setWidth(AVATAR_W);
  avatar_->setHeight(AVATAR_H);
  avatar_->setVisible(true);
  noCard_->setVisible(false);
  cardEquipUpdate();
}

void EquipmentPutOnView::clearIcons() {
  auto& model = ctrl_.getEquipModel();
  for (const auto& icon : model.userEquipClass) {
    icon->removeFromParent();
    icon->dispose();
  }
  model.userEquipClass.clear();
  for (const auto& slot : model.userEquipBotton) {
    // The slots themselves stay; only the item each one holds is blanked and hidden.
    slot->equip()->setNullData();
    slot->equip()->setVisible(false);
  }
  filled_.fill(false);
}

// Rebuilds from scratch: the old icons and filled_ are cleared first, so an item that was taken
// off leaves no trace.
void EquipmentPutOnView::cardEquipUpdate() {
  auto& model = ctrl_.getEquipModel();
  clearIcons();
  if (auto card = model.defaultCard) {
    for (const auto& e : model.userEquipData) {
      // Caps the icons at six, the number of slots, however many records name this card.
      if (model.userEquipClass.size() >= SLOT_TYPES.size()) break;
      if (!e || e->card_guid != card->Card_Guid) continue;
      const int32_t type = slotType(*e);
      auto slot = slotOf(type);
      auto icon = std::make_shared<SingleEquipment>(e, true);
      icon->setPos(EquipmentModel::POS_WORN);
      if (slot) icon->setPosition(slot->x(), slot->y());
      addChild(icon);
      model.userEquipClass.push_back(icon);
      // filled_ is indexed by slot type, not by place on the screen: type 0 is the fifth slot, at
      // the bottom left, yet marks entry 0.
      if (type >= 0 && type < 6) filled_[static_cast<size_t>(type)] = true;
    }
  }
  // Raised after the icons are rebuilt, and also when no card is chosen, so listeners can refresh
  // in both cases.
  GameDispatcher::getInstance().dispatch(EquipmentModel::REFRESH_CARD_VALUE);
}

void EquipmentPutOnView::setHighlLightBox(bool on) {
  if (highlight_) highlight_->setIshighLight(on);
}

void EquipmentPutOnView::setZore() {
  name_->setText(lan(537));
  // Dropping the chosen card also makes autoWear stop with its request to choose a card.
  ctrl_.getEquipModel().defaultCard.reset();
  avatar_->setVisible(false);
  noCard_->setVisible(true);
}

void EquipmentPutOnView::autoWear(int32_t type) {
  auto& model = ctrl_.getEquipModel();
  // Collects the box items of one type in a separate list, so sorting them does not change the
  // order of the box itself; the front item after sortByQuality is the one to wear.
  auto candidate = [&](int32_t t) -> std::shared_ptr<EquipmentInfo> {
    EquipmentModel::EquipList fits;
    for (const auto& e : model.equipmentData)
      if (e && slotType(*e) == t) fits.push_back(e);
    EquipmentBoxCtrl::sortByQuality(fits);
    return fits.empty() ? nullptr : fits.front();
  };
  std::shared_ptr<EquipmentInfo> item;
  if (type >= 0) {
    item = candidate(type);
  } else {
    // Goes through the types in number order, not in screen order, and passes over an empty slot
    // that has no candidate. With type 0 filled, nothing for type 1 and two items for type 2, the
    // front one of those two is chosen.
    for (int32_t t = 0; t < 6 && !item; ++t)
      if (!filled_[static_cast<size_t>(t)]) item = candidate(t);
  }
  // Tested before the card, so a player lacking both sees the message about equipment.
  if (!item) {
    MessageCtrl::getInstance().showMessage("没有合适的装备");
    return;
  }
  if (!model.defaultCard) {
    MessageCtrl::getInstance().showMessage("请先选择一张卡牌");
    return;
  }
  ProtocalEquipmentSystem::getInstance().equipmentOnOff(item->guid, model.defaultCard->Card_Guid,
                                                        EquipmentModel::POS_WORN, 0, 0);
}

void EquipmentPutOnView::onAutoWear(platform::Event& event) {
  // The pointer form of any_cast gives null for a payload of another type instead of throwing, so
  // such an event is ignored.
  const auto* wear = std::any_cast<SingleEmptyBox::AutoWear>(&event.data());
  if (wear) autoWear(wear->equipType);
}

void EquipmentPutOnView::onAvatarTouch(platform::Event& event) {
  auto* touch = dynamic_cast<platform::TouchEvent*>(&event);
  // Reacts when the touch ends, and not while the picture is hidden because no card is shown.
  if (!touch || !avatar_->visible() || !touch->getTouch(avatar_.get(), platform::TouchPhase::Ended)) return;
  // When the tips manager reports that the tooltip stops this touch, it must not also send a wear
  // request.
  if (TipsManager::isTipsStopBubble(avatar_.get())) return;
  autoWear(-1);
}

void EquipmentPutOnView::onPower(platform::Event& event) {
  const auto* r = std::any_cast<EquipmentModel::EquipResult>(&event.data());
  // Only result 1 plays the effect; an item not found by guid, or without a slot, ends quietly
  // too.
  if (!r || r->result != 1) return;
  auto item = ctrl_.getUserEquipData(r->guid);
  if (!item) return;
  auto slot = slotOf(slotType(*item));
  if (!slot) return;
  // One effect at a time: a second charge replaces the one still playing.
  stopEffect();
  effect_ = std::make_shared<EffectObject>(CHARGE_EFFECT);
  effect_->setEffectScale(2);
  effect_->setLoopTimes(1);
  effect_->setTouchable(false);
  effect_->setPosition(slot->x() - 5, slot->y() - 5);
  addChild(effect_);
  effect_->play();
}

void EquipmentPutOnView::stopEffect() {
  if (!effect_) return;
  effect_->stop();
  effect_->removeFromParent();
  effect_->dispose();
  effect_.reset();
}

void EquipmentPutOnView::dispose() {
  if (isDisposed()) return;
  // The listeners are bound to this object, so they must leave the bus before it goes; the
  // existence test avoids creating the bus again just to do so.
  if (listening_ && platform::Singleton<GameDispatcher>::exists()) {
    auto& bus = GameDispatcher::getInstance();
    bus.removeEventListener(SingleEmptyBox::AUTO_WEAR, Listener::bind(this, &EquipmentPutOnView::onAutoWear));
    bus.removeEventListener(EquipmentModel::EQUIP_POWER, Listener::bind(this, &EquipmentPutOnView::onPower));
  }
  listening_ = false;
  stopEffect();
  auto& model = ctrl_.getEquipModel();
  // Must run before the slots are disposed and their list cleared, because it still reaches into
  // each slot's item.
  clearIcons();
  for (const auto& s : model.userEquipBotton) s->dispose();
  model.userEquipBotton.clear();
  if (highlight_) highlight_->dispose();
  platform::Sprite::dispose();
}

}  // namespace game
