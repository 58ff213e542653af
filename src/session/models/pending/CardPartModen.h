#pragma once
#include <memory>
#include <vector>

#include "session/models/IModenDispose.h"
#include "session/net/Order.h"
#include "session/records/Card.h"
#include "tables/utils/Int64.h"

namespace game {

// The card collection. A stand-in holding the cards and applying entity updates to them; card collection
// and formation adds sorting, pending evolutions and the rest.
class CardPartModen : public IModenDispose {
 public:
  static constexpr const char* UPDATE_CARD_LIST = "update_card_list";
  static constexpr const char* UPDATE_SINGLE_CARD = "update_single_card";

  std::vector<std::shared_ptr<Card>> cardList;

  // Applies the block to the card whose Entity_Uid is uid; without such a card the body stays unread.
  // Raises "update_card_list" (when the protect flag did not change) and "update_single_card".
  void updateCardByUid(const Int64& uid, Order& body);
  std::shared_ptr<Card> cardByUid(const Int64& uid) const;
  void dispose() override {}
};

}  // namespace game
