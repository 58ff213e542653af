/*
 * Requests arena data with an order that has no fields, over the shared connection.
 */
#include "session/protocal/pending/ProtocalArenaInfo.h"

#include "session/net/Connection.h"
#include "session/net/MsgKey.h"

namespace game {

void ProtocalArenaInfo::sendArena() {
  Order body;
  Connection::getInstance().sendOrder(MsgKey::MsgId_Arena_Update, body);
}

}  // namespace game
