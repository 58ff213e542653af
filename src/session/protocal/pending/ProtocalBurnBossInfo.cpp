/*
 * Writes the value as a single byte and sends it at once, keeping no record of the request.
 */
#include "session/protocal/pending/ProtocalBurnBossInfo.h"

#include "session/net/Connection.h"
#include "session/net/MsgKey.h"

namespace game {

void ProtocalBurnBossInfo::intoBurnBoss(int32_t value) {
  Order body;
  body.writeByte(value);
  Connection::getInstance().sendOrder(MsgKey::MsgId_Burn_PlayerEnter, body);
}

}  // namespace game
