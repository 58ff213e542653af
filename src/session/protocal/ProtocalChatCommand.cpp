/*
 * Packs the command text with its size in bytes into a new body and sends it over the shared
 * connection.
 */
#include "session/protocal/ProtocalChatCommand.h"

#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"

namespace game {

void ProtocalChatCommand::sendGMCommand(const std::string& command) {
  Order body;
  body.writeLength(command, command.size());
  Connection::getInstance().sendOrder(MsgKey::MsgId_Chat_SendCommand, body);
}

}  // namespace game
