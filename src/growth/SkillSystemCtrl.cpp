/*
 * Stands between the skill screen and the server protocol, for skill offers and for feeding. A
 * refresh call registers a one-time listener and sends the request; the answer removes the
 * listener and tells the screen to redraw, and a learn call then sends the offer and clears it
 * from the card model. Feeding takes two steps: sendSkillCardDevourTest() notes the card and sends
 * a test, and beginUpAnimation() later feeds that card with the tested fodder.
 */
#include "growth/SkillSystemCtrl.h"

#include "cards/CardPartModen.h"
#include "cards/CardsHooks.h"
#include "cards/ProtocalCardInfo.h"
#include "growth/SkillSystemScreen.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "shell/audio/SoundEffectKey.h"
#include "shell/audio/SoundManager.h"

namespace game {

using platform::Event;
using platform::Listener;

SkillSystemCtrl& SkillSystemCtrl::getInstance() { return platform::Singleton<SkillSystemCtrl>::getInstance(); }

SkillSystemCtrl::SkillSystemCtrl() { m_moduleName = SCREEN_ID; }

CardPartModen& SkillSystemCtrl::model() const { return ModenManager::getInstance().initCardPartModel(); }

std::vector<std::shared_ptr<Card>> SkillSystemCtrl::getCardListData() const {
  return model().getSkillSystemNeedCardList();
}

void SkillSystemCtrl::openView(std::any data) {
  m_moduleName = SCREEN_ID;
  AModuleCtrl::openView(std::move(data));
}

// The cast gives null for a view of another type, so users of screen() test it first.
void SkillSystemCtrl::moduleViewInitSucceed() { screen_ = std::dynamic_pointer_cast<SkillSystemScreen>(m_moduleview); }

void SkillSystemCtrl::dispose() {
  // An answer may still be awaited, so both one-time listeners are taken off here.
  auto& m = model();
  m.removeEventListener(CardPartModen::SET_CAP_SKILLID, Listener::bind(this, &SkillSystemCtrl::capAnswered));
  m.removeEventListener(CardPartModen::SET_BUFF_SKILLID, Listener::bind(this, &SkillSystemCtrl::buffAnswered));
  AModuleCtrl::dispose();
  screen_.reset();
}

// False with no card chosen. Learning sets the stored guid to 0, which marks the offer as used up.
bool SkillSystemCtrl::offerIsForChosen(double guid) const {
  const auto& card = model().card;
  return card && card->Card_Guid == guid;
}

void SkillSystemCtrl::refreshSkill() {
  auto& m = model();
  if (!m.card) return;
  const auto l = Listener::bind(this, &SkillSystemCtrl::capAnswered);
  // Several presses before an answer register one listener, so one answer redraws once. It is in
  // place before the request goes out.
  if (!m.hasEventListener(CardPartModen::SET_CAP_SKILLID, l.id()))
    m.addEventListener(CardPartModen::SET_CAP_SKILLID, l);
  ProtocalCardInfo::getInstance().refresCapSkill(CardPartModen::CAPSKILL_TYPE, m.card->Card_Guid);
}

void SkillSystemCtrl::refreshBuff() {
  auto& m = model();
  if (!m.card) return;
  // Has its own event and type, so a buff request and a captain request can wait side by side.
  const auto l = Listener::bind(this, &SkillSystemCtrl::buffAnswered);
  if (!m.hasEventListener(CardPartModen::SET_BUFF_SKILLID, l.id()))
    m.addEventListener(CardPartModen::SET_BUFF_SKILLID, l);
  ProtocalCardInfo::getInstance().refresCapSkill(CardPartModen::BUFFSKILL_TYPE, m.card->Card_Guid);
}

// An offer made for another card stays in the model but is never learnt from this card's screen.
void SkillSystemCtrl::learnSkill() {
  auto& m = model();
  if (!m.card || !offerIsForChosen(m.lastCaptainGuid)) return;
  ProtocalCardInfo::getInstance().learnCapSkill(CardPartModen::CAPSKILL_TYPE, m.lastCaptainGuid);
  // Cleared after sending, since the call above needs the guid; a second press then finds no
  // offer.
  m.lastCaptainGuid = 0;
  m.lastCaptainSkillId = 0;
}

void SkillSystemCtrl::learnBuff() {
  auto& m = model();
  if (!m.card || !offerIsForChosen(m.lastBuffGuid)) return;
  ProtocalCardInfo::getInstance().learnCapSkill(CardPartModen::BUFFSKILL_TYPE, m.lastBuffGuid);
  m.lastBuffGuid = 0;
  m.lastBuffSkillId = 0;
}

uint32_t SkillSystemCtrl::lastCaptainSkillId() const {
  const auto& m = model();
  // An offer made for card 7 reads as 0 while card 8 is chosen, and shows again when 7 is chosen,
  // as long as the model still holds it.
  return offerIsForChosen(m.lastCaptainGuid) ? static_cast<uint32_t>(m.lastCaptainSkillId) : 0;
}

uint32_t SkillSystemCtrl::lastBuffSkillId() const {
  const auto& m = model();
  return offerIsForChosen(m.lastBuffGuid) ? static_cast<uint32_t>(m.lastBuffSkillId) : 0;
}

void SkillSystemCtrl::capAnswered(Event&) {
  // Removed at the first answer; the next refreshSkill() adds it again.
  model().removeEventListener(CardPartModen::SET_CAP_SKILLID, Listener::bind(this, &SkillSystemCtrl::capAnswered));
  if (auto s = screen()) s->refreshSkillAct();
}

void SkillSystemCtrl::buffAnswered(Event&) {
  model().removeEventListener(CardPartModen::SET_BUFF_SKILLID, Listener::bind(this, &SkillSystemCtrl::buffAnswered));
  if (auto s = screen()) s->refreshBuffAct();
}

void SkillSystemCtrl::sendSkillCardDevourTest(double cardGuid) {
  auto& proto = ProtocalCardInfo::getInstance();
  const auto list = model().getEatSkillList();
  // Checked before feeding_ is set, so that a refused call cannot change the card of a test still
  // unanswered.
  if (list.empty() || proto.skillTestPending()) return;
  feeding_ = cardGuid;
  proto.eatSkillCardListTest(cardGuid, list);
}

void SkillSystemCtrl::beginUpAnimation() {
  SoundManager::getInstance().playUIEffectSound(SoundEffectKey::DEVOUR);
  eatSkillCard(feeding_);
}

// Feeds exactly the cards that the passing test named.
void SkillSystemCtrl::eatSkillCard(double handlerCard) {
  // Taken from the test and not from the model, whose selection may have changed since.
  auto list = ProtocalCardInfo::getInstance().skillTestGuids();
  if (list.empty()) return;
  ProtocalCardInfo::getInstance().eatSkillCardList(handlerCard, list);
  if (auto s = screen()) s->beginUpAnimation();
  model().removeAllEatSkillCard();
}

// Sends without checking the costs; the upgrade panel compares books and gold before it calls.
void SkillSystemCtrl::skillLevelUp(double guid) { ProtocalCardInfo::getInstance().skillLevelUp(guid); }

}  // namespace game
