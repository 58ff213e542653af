/*
 * Passes card commands on to the message layer and growth results on to a sound and a hook, adding
 * no fields of its own.
 */
#include "cards/CardCtrl.h"

#include "cards/CardPartModen.h"
#include "cards/CardsHooks.h"
#include "cards/ProtocalCardInfo.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "shell/audio/SoundEffectKey.h"
#include "shell/audio/SoundManager.h"

namespace game {

CardCtrl& CardCtrl::getInstance() { return platform::Singleton<CardCtrl>::getInstance(); }

void CardCtrl::sellCard(const std::vector<double>& guids) { ProtocalCardInfo::getInstance().sellCardList(guids); }

void CardCtrl::resolveCard(const std::vector<double>& guids) { ProtocalCardInfo::getInstance().resolveCardList(guids); }

void CardCtrl::eatCard(double handlerCard) {
  auto& cards = ModenManager::getInstance().initCardPartModel();
  // The list is a copy of the selection, and it is sent before the model is cleared. Clearing
  // first would leave nothing to read, and the early return would drop the request.
  auto eaten = cards.getEatList();
  if (eaten.empty()) return;
  ProtocalCardInfo::getInstance().eatCardList(handlerCard, eaten);
  cards.removeAllEatCard();
}

void CardCtrl::beginUpAnimation() { SoundManager::getInstance().playUIEffectSound(SoundEffectKey::DEVOUR); }

void CardCtrl::rushSuccess(bool succ) { CardsHooks::fire(CardsHooks::instance().breakThroughCardRushSuccess, succ); }

}  // namespace game
