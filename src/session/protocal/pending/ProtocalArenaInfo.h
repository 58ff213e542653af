#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of the arena. Its handlers belong to arena and rankings, which is not built yet:
// the ids are registered and their messages dropped with a log line until that subsystem takes the class over.
class ProtocalArenaInfo : public PendingProtocal {
 public:
  static ProtocalArenaInfo& getInstance() { return platform::Singleton<ProtocalArenaInfo>::getInstance(); }
  ProtocalArenaInfo()
      : PendingProtocal("ProtocalArenaInfo",
                        {501, 502, 503, 504, 505, 506, 508, 509, 510, 511, 541, 545, 546, 547, 548, 549, 550}) {}
  // Message 501 with an empty body: asks for the arena data again.
  void sendArena();
};

}  // namespace game
