#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of the cross-server boss. Its handlers belong to camp war and world bosses, which is not
// built yet: the ids are registered and their messages dropped with a log line until that subsystem takes the class
// over.
class ProtocalBurnBossInfo : public PendingProtocal {
 public:
  static ProtocalBurnBossInfo& getInstance() { return platform::Singleton<ProtocalBurnBossInfo>::getInstance(); }
  ProtocalBurnBossInfo() : PendingProtocal("ProtocalBurnBossInfo", {801, 802, 803, 804, 805, 806, 807, 808, 809}) {}
  // Message 810 with the int8 value.
  void intoBurnBoss(int32_t value);
};

}  // namespace game
