#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of the qualifying ladder. Its handlers belong to arena and rankings, which is not built
// yet: the ids are registered and their messages dropped with a log line until that subsystem takes the class over.
class ProtocalQualifyInfo : public PendingProtocal {
 public:
  static ProtocalQualifyInfo& getInstance() { return platform::Singleton<ProtocalQualifyInfo>::getInstance(); }
  ProtocalQualifyInfo() : PendingProtocal("ProtocalQualifyInfo", {862, 863, 864, 866, 867, 868, 870}) {}
  // Message 861 with the int32 type: 1 enters the ladder, 0 leaves it.
  void Qualitying_InOut(int32_t type);
};

}  // namespace game
