/*
 * Shows a player's card as living, as a tomb or as waiting for revival, and takes the touches that
 * move or revive it between waves. Changes of lock, death and revival end in refreshLook, which
 * chooses the look from _isDeath and the battle model; _effect_state remembers the look already
 * shown so that its animation is not restarted. A drag starts in onTouch on the source card and is
 * handled by onDragDrop on the target. Moves and paid revivals are only requested from
 * BattleSceneCtrl; onCardRevive applies a revival when its event arrives.
 */
#include "battle/figures/ScenePlayerCard.h"

#include "battle/BattleSceneCtrl.h"
#include "battle/BattleSceneModel.h"
#include "battle/figures/Card2D.h"
#include "battle/figures/CardHp.h"
#include "battle/report/BattleCardInfo.h"
#include "cards/CardLayoutModel.h"
#include "platform/controls/Button.h"
#include "platform/controls/DragDropManager.h"
#include "platform/core/Singleton.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Image.h"
#include "platform/tween/Juggler.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/audio/SoundManager.h"
#include "shell/resources/Assets.h"
#include "tables/managers/CoefManager.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Utils.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"

namespace game {

namespace {
platform::Juggler* juggler() {
  return platform::Singleton<platform::Juggler>::exists() ? &platform::Juggler::main() : nullptr;
}
CardLayoutModel& layoutModel() { return ModenManager::getInstance().initCardLayoutModel(); }

std::shared_ptr<platform::Image> picture(const char* name) {
  auto img = std::make_shared<platform::Image>(Assets::getTexture(name));
  img->setTouchable(false);
  return img;
}

// Opacity to 1 and back, without end, while it is on the juggler.
std::shared_ptr<platform::Tween> pulseOf(const std::shared_ptr<platform::DisplayObject>& o) {
  // The tween is only prepared here; it runs from the moment pulse adds it to the juggler until
  // pulse removes it.
  auto t = std::make_shared<platform::Tween>(o, ScenePlayerCard::PULSE_TIME, platform::Ease::EaseInOut);
  t->fadeTo(1).setReverse(true).setRepeatCount(0);
  return t;
}
}  // namespace

ScenePlayerCard::ScenePlayerCard(int32_t pos) : SceneCardObject(pos) {
  _tomb = picture("card.Card_Tomb");
  _tomb->setVisible(false);
  addChild(_tomb);
  _angel = picture("card.Card_Angel");
  _angel->setAlpha(0);
  _angel->setVisible(false);
  addChild(_angel);
  _angelFlash = pulseOf(_angel);
  _reviveWord = ComponentsFactory::createButton("card.Card_Revive", "card.Card_Revive");
  _reviveWord->setTouchable(false);
  _reviveWord->setAlpha(0);
  addChild(_reviveWord);
  _reviveFlash = pulseOf(_reviveWord);
  _selectedBg = std::make_shared<platform::Image>(Assets::getTexture("battle_frame"));
  if (_selectedBg->texture()) {
    // With the offset of -8 below, the frame stands out 8 on each side: a figure 100 wide gets a
    // frame of 116, from -8 to 108.
    _selectedBg->setWidth(width() + 16);
    _selectedBg->setHeight(height() + 16);
  }
  _selectedBg->setPosition(-8, -8);
  _selectedBg->setAlpha(0);
  _selectedFlash = pulseOf(_selectedBg);

  addEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &ScenePlayerCard::onTouch));
  addEventListener(platform::DragDropEvent::DRAG_COMPLETE,
                   platform::Listener::bind(this, &ScenePlayerCard::onDragComplete));
  addEventListener(platform::DragDropEvent::DRAG_ENTER, platform::Listener::bind(this, &ScenePlayerCard::onDragEnter));
  addEventListener(platform::DragDropEvent::DRAG_DROP, platform::Listener::bind(this, &ScenePlayerCard::onDragDrop));
}

ScenePlayerCard::~ScenePlayerCard() {
  if (auto* j = juggler()) {
    for (const auto& t : {_angelFlash, _reviveFlash, _selectedFlash})
      if (t) j->remove(t.get());
    j->removeTweens(_tomb.get());
  }
}

void ScenePlayerCard::pulse(const std::shared_ptr<platform::Tween>& tween, bool on) {
  auto* j = juggler();
  if (!j || !tween) return;
  if (on) {
    j->add(tween);
  } else {
    j->remove(tween.get());
  }
}

void ScenePlayerCard::isLock(bool flag) {
  SceneCardObject::isLock(flag);
  if (flag) {
    _selectedBg->removeFromParent();
    pulse(_selectedFlash, false);
  } else {
    // The frame is a child only while the card is unlocked, and is added last so that it lies over
    // the other pictures.
    addChild(_selectedBg);
    pulse(_selectedFlash, true);
  }
  refreshLook();
}

void ScenePlayerCard::setDeath(bool value) {
  // The previous value tells a fresh death from a repeated one. The first setDeath(true) on a
  // living card leaves _preIsDeath false and leads to the tomb; a second one makes it true, which
  // gives the angel look while actions are still playing.
  _preIsDeath = _isDeath;
  _isDeath = value;
  if (value && _cardInfo && _cardInfo->card) _cardInfo->card->Card_CurHP = 0;
  refreshLook();
}

void ScenePlayerCard::refreshLook() {
  if (!_cardInfo) return;
  if (!_isDeath) {
    normalLook();
    return;
  }
  auto& m = model();
  // In the revive state with playback ended, a dead card gets the angel and the revive word.
  // During playback, a card that was dead before gets the angel alone. Any other dead card becomes
  // a tomb.
  if (m.getCardState() == BattleSceneModel::CARD_STATE_REVIVE && m.isPlayActionEnd()) {
    reviveLook(true);
  } else if (_preIsDeath && !m.isPlayActionEnd()) {
    reviveLook(false);
  } else {
    tombLook();
  }
}

// Cancels the fades of a look being left. Without this, the end of a tomb fade could still hide
// the avatar and show the tomb on a card that has since been revived.
void ScenePlayerCard::stopEffects() {
  if (auto* j = juggler()) {
    j->removeTweens(_tomb.get());
    j->removeTweens(_hpprog.get());
    j->removeTweens(_cardpic.get());
  }
  pulse(_angelFlash, false);
}

void ScenePlayerCard::normalLook() {
  // Leaving the tomb state here lets a later death play its fade and sound again.
  _effect_state = effect_state_normal;
  stopEffects();
  // Living cards show no HP bar during the pause between waves.
  if (model().getCardState() == BattleSceneModel::CARD_STATE_DEATH) {
    _hpprog->setVisible(true);
    _hpprog->setAlpha(1);
  } else {
    _hpprog->setVisible(false);
  }
  _cardpic->setFilter(nullptr);
  grey_.reset();
  _cardpic->setVisible(true);
  // A cancelled tomb fade may have left the avatar half transparent.
  _cardpic->setAlpha(1);
  _tomb->setVisible(false);
  _angel->setVisible(false);
  _reviveWord->setVisible(false);
  pulse(_reviveFlash, false);
}

void ScenePlayerCard::tombLook() {
  _reviveWord->setVisible(false);
  pulse(_reviveFlash, false);
  _angel->setVisible(false);
  pulse(_angelFlash, false);
  // refreshLook may run many times while the card lies dead; the fade and the sound belong to the
  // first time.
  if (_effect_state == effect_state_tomb) return;
  _effect_state = effect_state_tomb;
  stopEffects();
  auto* j = juggler();
  if (!j) return;
  auto fade = j->tween(_cardpic, TOMB_SPEED, {{"alpha", 0}});
  j->tween(_hpprog, TOMB_SPEED, {{"alpha", 0}});
  fade->onComplete = [this] {
    _cardpic->setVisible(false);
    _hpprog->setVisible(false);
    // Both are hidden by now, so their opacity is restored for the next look that shows them.
    _cardpic->setAlpha(1);
    _hpprog->setAlpha(1);
    _tomb->setVisible(true);
    SoundManager::getInstance().playUIEffectSound("dead");
  };
}

void ScenePlayerCard::reviveLook(bool withWord) {
  // The filter is kept between calls and dropped when the card looks normal again.
  if (!grey_) grey_ = DisplayFilters::gray();
  _cardpic->setFilter(grey_);
  _cardpic->setVisible(true);
  _cardpic->setAlpha(1);
  _hpprog->setVisible(false);
  _tomb->setVisible(false);
  _reviveWord->setVisible(withWord);
  pulse(_reviveFlash, withWord);
  const int state = withWord ? effect_state_revive : effect_state_angle;
  // The word is already up to date at this point; only a change between the looks with and without
  // it restarts the angel.
  if (_effect_state == state) return;
  _effect_state = state;
  stopEffects();
  _angel->setVisible(true);
  // This has to follow stopEffects, which takes the angel's pulse off the juggler.
  pulse(_angelFlash, true);
}

void ScenePlayerCard::resetCard2D() {
  // Dragging carries the avatar itself away from the figure. Index 0 puts it back beneath the
  // tomb, the angel and the word.
  addChildAt(_cardpic, 0);
  _cardpic->setPosition(0, 0);
}

void ScenePlayerCard::onTouch(platform::Event& e) {
  if (!_cardInfo || _isLock) return;
  auto& te = static_cast<platform::TouchEvent&>(e);
  if (const auto* t = te.getTouch(this, platform::TouchPhase::Began)) {
    _isDraging = false;
    // The negative grip keeps the avatar under the finger where it was seized: a touch at (40, 60)
    // gives the offset (-40, -60).
    const auto grip = t->getLocation(_cardpic.get());
    platform::DragData data;
    data.setDataForFormat(DRAG_FORMAT, DragSource{std::static_pointer_cast<ScenePlayerCard>(handle())});
    platform::DragDropManager::getInstance().startDrag(handle(), *t, std::move(data), _cardpic, -grip.x, -grip.y);
    return;
  }
  if (te.getTouch(this, platform::TouchPhase::Moved)) {
    _isDraging = true;
    return;
  }
  // Began clears _isDraging and Moved sets it, so a touch that ends without moving counts as a
  // tap.
  if (te.getTouch(this, platform::TouchPhase::Ended) && !_isDraging) offerRevive();
}

void ScenePlayerCard::offerRevive() {
  auto& m = model();
  if (!_isDeath || m.getCardState() != BattleSceneModel::CARD_STATE_REVIVE || !_cardInfo->card) return;
  const auto card = _cardInfo->card;
  const int32_t gold = PlayerCtrl::getInstance().playerData.Player_Gold;
  const int32_t price = CoefManager::getInstance().getReliveGold(card->Card_Level);
  // The answer may come after this card is gone, so the callback gets copies of these values and
  // no pointer to the card. The team entry is looked up on confirmation, from the layout of that
  // moment; if there is none, nothing is sent.
  const int32_t recordPos = _cardInfo->pos;
  const int32_t pos = _pos;
  const int32_t cardId = static_cast<int32_t>(card->Card_Id);
  // The server decides whether the gold suffices.
  Alert::show(
      lan(48, Utils::getValueFormat(gold), Utils::getValueFormat(price)), lan(47), 0,
      [recordPos, pos, cardId] {
        auto& bm = ModenManager::getInstance().initBattleSceneModel();
        auto entry = layoutModel().getTeamCardByPos(bm.curFormationType(), recordPos);
        if (entry) BattleSceneCtrl::getInstance().requestBattleRevive(entry->type, cardId, pos);
      },
      {}, lan(440), lan(437));
}

void ScenePlayerCard::onDragEnter(platform::Event& e) {
  auto& d = static_cast<platform::DragDropEvent&>(e);
  if (d.dragData().hasDataForFormat(DRAG_FORMAT)) platform::DragDropManager::getInstance().acceptDrag(this);
}

void ScenePlayerCard::onDragDrop(platform::Event& e) {
  auto& d = static_cast<platform::DragDropEvent&>(e);
  const auto* from = d.dragData().getAs<DragSource>(DRAG_FORMAT);
  if (!from) return;
  auto src = from->src.lock();
  if (!src) return;
  // The source gets its avatar back before any early return below, since onDragComplete restores
  // it only for drags that were not dropped.
  src->resetCard2D();
  // A card dropped on itself changes nothing, so no request is sent.
  if (src.get() == this) return;
  auto entry = layoutModel().getTeamCardByPos(model().curFormationType(), src->getPos());
  if (!entry) return;
  const int32_t friendCard = entry->card && entry->card->isFriend ? 1 : 0;
  BattleSceneCtrl::getInstance().requestReLayout(_pos, entry->guid(), entry->type, friendCard);
}

void ScenePlayerCard::onDragComplete(platform::Event& e) {
  if (!static_cast<platform::DragDropEvent&>(e).isDropped()) resetCard2D();
}

void ScenePlayerCard::onCardRevive(platform::Event& e) {
  const auto* r = e.dataAs<BattleSceneModel::CardRevive>();
  if (!r || r->pos != _pos || !_cardInfo) return;
  // Set directly and not through setDeath, which would also overwrite _preIsDeath.
  _isDeath = false;
  if (auto& card = _cardInfo->card) {
    // An HP of 0 in the event stands for full health: with Card_MaxHP 500 the card returns with
    // 500.
    card->Card_CurHP = r->hp != 0 ? r->hp : card->Card_MaxHP;
    updateHp();
  }
  refreshLook();
  SoundManager::getInstance().playUIEffectSound("revive");
}

void ScenePlayerCard::dispose() {
  removeEventListeners();
  for (const auto& t : {_angelFlash, _reviveFlash, _selectedFlash}) pulse(t, false);
  _cardpic->setFilter(nullptr);
  grey_.reset();
  if (auto* j = juggler()) {
    j->removeTweens(_cardpic.get());
    j->removeTweens(_hpprog.get());
    j->removeTweens(_tomb.get());
  }
  _tomb->removeFromParent(true);
  // A locked card has its frame off the display list, so the frame is released here by itself.
  _selectedBg->removeFromParent(true);
  SceneCardObject::dispose();
}

}  // namespace game
