#pragma once
#include <string>

namespace game {

// The one sender of chat commands (282): the chat screen's ":" lines and the settings screen's ":payflag".
class ProtocalChatCommand {
 public:
  ProtocalChatCommand() = delete;
  static void sendGMCommand(const std::string& command);
};

}  // namespace game
