#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of the towers. Its handlers belong to campaign and towers, which is not built yet:
// the ids are registered and their messages dropped with a log line until that subsystem takes the class over.
class ProtocalTowerInfo : public PendingProtocal {
 public:
  static ProtocalTowerInfo& getInstance() { return platform::Singleton<ProtocalTowerInfo>::getInstance(); }
  ProtocalTowerInfo() : PendingProtocal("ProtocalTowerInfo", {163, 165, 166}) {}
};

}  // namespace game
