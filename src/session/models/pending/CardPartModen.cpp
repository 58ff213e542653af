/*
 * Finds a card by its entity uid, lets it read new values from the message body, then announces
 * the change on the global bus.
 */
#include "session/models/pending/CardPartModen.h"

#include "shell/events/GameDispatcher.h"

namespace game {

std::shared_ptr<Card> CardPartModen::cardByUid(const Int64& uid) const {
  for (const auto& card : cardList)
    if (card && card->Entity_Uid && card->Entity_Uid->equal(uid)) return card;
  return nullptr;
}

void CardPartModen::updateCardByUid(const Int64& uid, Order& body) {
  auto card = cardByUid(uid);
  if (!card) return;
  // Copied before RefreshCard can overwrite the flag, since the comparison below needs the old
  // value.
  int32_t protect = card->CardLockFlags_Protect;
  card->RefreshCard(body);
  auto& bus = GameDispatcher::getInstance();
  if (protect == card->CardLockFlags_Protect) bus.dispatch(UPDATE_CARD_LIST, cardList);
  bus.dispatch(UPDATE_SINGLE_CARD, card);
}

}  // namespace game
