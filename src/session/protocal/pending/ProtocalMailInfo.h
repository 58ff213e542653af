#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of mail. Its handlers belong to friends, mail and chat, which is not built yet:
// the ids are registered and their messages dropped with a log line until that subsystem takes the class over.
class ProtocalMailInfo : public PendingProtocal {
 public:
  static ProtocalMailInfo& getInstance() { return platform::Singleton<ProtocalMailInfo>::getInstance(); }
  ProtocalMailInfo() : PendingProtocal("ProtocalMailInfo", {401, 402, 403, 404, 406, 407, 408, 409}) {}
};

}  // namespace game
