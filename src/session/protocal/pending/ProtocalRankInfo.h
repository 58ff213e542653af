#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of the leaderboards. Its handlers belong to arena and rankings, which is not built yet:
// the ids are registered and their messages dropped with a log line until that subsystem takes the class over.
class ProtocalRankInfo : public PendingProtocal {
 public:
  static ProtocalRankInfo& getInstance() { return platform::Singleton<ProtocalRankInfo>::getInstance(); }
  ProtocalRankInfo() : PendingProtocal("ProtocalRankInfo", {461, 462, 463, 464, 465, 466, 467, 468, 474}) {}
};

}  // namespace game
