#include "arena/WarNode.h"

#include "cards/ProtocalCardInfo.h"
#include "session/net/Order.h"
#include "session/records/Card.h"

namespace game {

void WarNode::setData(Order& order) {
  type = order.readInt();
  if (type == War_monster) {
    barrieId = order.readInt();
    return;
  }
  actorId = order.readInt();
  actorName = order.readUTF();
  level = order.readInt();
  gender = order.readInt();
  camp = order.readInt();
  militaryRank = order.readInt();
  honour = order.readInt();
  cardId = order.readInt();
  fightPower = order.readInt();
  attacts = order.readInt();
  defense = order.readInt();
  auto row = Card::getRecord(cardId);
  if (row && row->getInt32("Csv_Quality") == RUSH_QUALITY) ProtocalCardInfo::getInstance().getRushLevel(0, actorId);
}

}  // namespace game
