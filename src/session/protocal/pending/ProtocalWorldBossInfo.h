#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of the world boss. Its handlers belong to camp war and world bosses, which is not built
// yet: the ids are registered and their messages dropped with a log line until that subsystem takes the class over.
class ProtocalWorldBossInfo : public PendingProtocal {
 public:
  static ProtocalWorldBossInfo& getInstance() { return platform::Singleton<ProtocalWorldBossInfo>::getInstance(); }
  ProtocalWorldBossInfo()
      : PendingProtocal("ProtocalWorldBossInfo",
                        {584, 585, 586, 587, 588, 589, 590, 591, 592, 593, 594, 595, 596, 598, 599}) {}
};

}  // namespace game
