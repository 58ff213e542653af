#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of recharge gifts and the server-opening ranking event. Its handlers belong to shops and
// recharge, which is not built yet: the ids are registered and their messages dropped with a log line until that
// subsystem takes the class over.
class ProtocalActiviData : public PendingProtocal {
 public:
  static ProtocalActiviData& getInstance() { return platform::Singleton<ProtocalActiviData>::getInstance(); }
  ProtocalActiviData() : PendingProtocal("ProtocalActiviData", {621, 622, 624, 625, 627, 631, 634, 641, 643}) {}
};

}  // namespace game
