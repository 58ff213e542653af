/*
 * Sends the ladder enter or leave request as a one-int32 order body over the shared Connection.
 */
#include "session/protocal/pending/ProtocalQualifyInfo.h"

#include "session/net/Connection.h"
#include "session/net/MsgKey.h"

namespace game {

void ProtocalQualifyInfo::Qualitying_InOut(int32_t type) {
  Order body;
  body.writeInt(type);
  Connection::getInstance().sendOrder(MsgKey::MsgId_Qualitying_InOut, body);
}

}  // namespace game
