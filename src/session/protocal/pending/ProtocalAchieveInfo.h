#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of quests and achievements. Its handlers belong to quests, activities and lotteries, which
// is not built yet: the ids are registered and their messages dropped with a log line until that subsystem takes the
// class over.
class ProtocalAchieveInfo : public PendingProtocal {
 public:
  static ProtocalAchieveInfo& getInstance() { return platform::Singleton<ProtocalAchieveInfo>::getInstance(); }
  ProtocalAchieveInfo() : PendingProtocal("ProtocalAchieveInfo", {116, 262, 263, 264, 265, 267, 268, 269, 270}) {}
};

}  // namespace game
