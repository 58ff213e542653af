#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of the egg lottery. Its handlers belong to quests, activities and lotteries, which is not
// built yet: the ids are registered and their messages dropped with a log line until that subsystem takes the class
// over.
class ProtocalGoldenEggInfo : public PendingProtocal {
 public:
  static ProtocalGoldenEggInfo& getInstance() { return platform::Singleton<ProtocalGoldenEggInfo>::getInstance(); }
  ProtocalGoldenEggInfo() : PendingProtocal("ProtocalGoldenEggInfo", {701, 702, 703}) {}
};

}  // namespace game
