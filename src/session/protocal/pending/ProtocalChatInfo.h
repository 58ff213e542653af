#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of chat. Its handlers belong to friends, mail and chat, which is not built yet:
// the ids are registered and their messages dropped with a log line until that subsystem takes the class over.
class ProtocalChatInfo : public PendingProtocal {
 public:
  static ProtocalChatInfo& getInstance() { return platform::Singleton<ProtocalChatInfo>::getInstance(); }
  ProtocalChatInfo() : PendingProtocal("ProtocalChatInfo", {284, 289}) {}
  // Message 282: the command text.
  void sendGMCommand(const std::string& command);
};

}  // namespace game
