/*
 * Fills a WarNode from a message body in wire order, where the first integer decides how much
 * follows.
 */
#include "arena/WarNode.h"

#include "cards/ProtocalCardInfo.h"
#include "session/net/Order.h"
#include "session/net/TextLimits.h"
#include "session/records/Card.h"

namespace game {

void WarNode::setData(Order& order) {
  type = order.readInt();
  if (type == War_monster) {
    barrieId = order.readInt();
    // An NPC record ends here; reading on would consume whatever follows it in the body.
    return;
  }
  actorId = order.readInt();
  actorName = order.readUTF(TextLimits::NAME);
  // The counters feed the full war's pay and attack count, the rank its icon's name.
  level = order.readCount("level");
  gender = order.readInt();
  camp = order.readInt();
  militaryRank = order.readCount("military rank");
  honour = order.readCount("honour");
  cardId = order.readInt();
  fightPower = order.readInt();
  attacts = order.readCount("kills");
  defense = order.readCount("counter-kills");
  auto row = Card::getRecord(cardId);
  // A card without a table row asks for nothing.
  if (row && row->getInt32("Csv_Quality") == RUSH_QUALITY) ProtocalCardInfo::getInstance().getRushLevel(0, actorId);
}

}  // namespace game
