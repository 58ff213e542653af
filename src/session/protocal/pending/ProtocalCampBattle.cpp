/*
 * Packs the type into a one-byte body and hands it to the shared connection without checking its
 * range.
 */
#include "session/protocal/pending/ProtocalCampBattle.h"

#include "session/net/Connection.h"
#include "session/net/MsgKey.h"

namespace game {

void ProtocalCampBattle::send_CampWar_PlayerEnter(int32_t type) {
  Order body;
  body.writeByte(type);
  Connection::getInstance().sendOrder(MsgKey::MsgId_CampWar_PlayerEnter, body);
}

}  // namespace game
