#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of the gold-tree prayer. Its handlers belong to quests, activities and lotteries, which is
// not built yet: the ids are registered and their messages dropped with a log line until that subsystem takes the class
// over.
class ProtocalBlessTrees : public PendingProtocal {
 public:
  static ProtocalBlessTrees& getInstance() { return platform::Singleton<ProtocalBlessTrees>::getInstance(); }
  ProtocalBlessTrees() : PendingProtocal("ProtocalBlessTrees", {253}) {}
};

}  // namespace game
