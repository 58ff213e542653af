/*
 * Sends the gold-tree prayer request and hands the decoded answer to BlessTreesModel; init has to
 * register the handler before an answer can reach onPray.
 */
#include "quests/tree/ProtocalBlessTrees.h"

#include "platform/core/Singleton.h"
#include "quests/tree/BlessTreesModel.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"

namespace game {

ProtocalBlessTrees& ProtocalBlessTrees::getInstance() { return platform::Singleton<ProtocalBlessTrees>::getInstance(); }

void ProtocalBlessTrees::init(MsgMap& map) {
  map[MsgKey::MsgId_GoldTree_Pray] = [this](Order& o) { onPray(o); };
}

void ProtocalBlessTrees::send_GoldTree_Pray() {
  Order body;
  Connection::getInstance().sendOrder(MsgKey::MsgId_GoldTree_Pray, body);
}

void ProtocalBlessTrees::onPray(Order& body) {
  // The reads consume the body in order, one byte and then two ints, so swapping them would garble
  // the values.
  const int32_t result = body.readByte();
  const int32_t gold = body.readInt();
  const int32_t times = body.readInt();
  BlessTreesModel::getInstance().blessUpdata(result, gold, times);
}

}  // namespace game
