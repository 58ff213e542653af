/*
 * Sends a command as text, with the length taken in bytes, not characters, from the string itself.
 */
#include "session/protocal/pending/ProtocalChatInfo.h"

#include "session/net/Connection.h"
#include "session/net/MsgKey.h"

namespace game {

void ProtocalChatInfo::sendGMCommand(const std::string& command) {
  Order body;
  body.writeLength(command, command.size());
  Connection::getInstance().sendOrder(MsgKey::MsgId_Chat_SendCommand, body);
}

}  // namespace game
