#pragma once
#include <cstdint>
#include <memory>

#include "session/records/Card.h"

namespace game {

class Order;

// One layout record of a report: a card or a goddess on a battle position, with its values as the report
// gives them. The record's card is its own: it never writes into the player's collection or a table row.
class BattleCardInfo {
 public:
  explicit BattleCardInfo(int32_t formationType = -1) : formationType(formationType) {}

  int32_t pos = -1;
  int32_t ver = 0;
  int32_t isLeft = 0;
  int32_t fury = 0;
  int32_t godSkill = 0;
  int32_t formationType = -1;
  std::shared_ptr<Card> card;

  // The position (mirrored by isLeft), then the goddess or the card form.
  void readCardInfo(Order& body);
  void readCommonCard(Order& body);
  void readGoddessInfo(Order& body);
  void clone(const BattleCardInfo& other);

 private:
  // The card a card record fills: a copy of the player's card when the formation holds one of this id at
  // this position (it keeps the guid and friend flag), else a new card of the id.
  std::shared_ptr<Card> cardFor(int32_t cardId) const;
  // Points the card at a private copy of its table row that shows the report's name.
  static void setName(Card& card, std::string name);
};

}  // namespace game
