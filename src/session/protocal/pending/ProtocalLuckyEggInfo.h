#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of the capsule machines. Its handlers belong to quests, activities and lotteries, which is
// not built yet: the ids are registered and their messages dropped with a log line until that subsystem takes the class
// over.
class ProtocalLuckyEggInfo : public PendingProtocal {
 public:
  static ProtocalLuckyEggInfo& getInstance() { return platform::Singleton<ProtocalLuckyEggInfo>::getInstance(); }
  ProtocalLuckyEggInfo() : PendingProtocal("ProtocalLuckyEggInfo", {1041, 1042, 1043, 1044, 1045, 1046}) {}
};

}  // namespace game
