#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of the full war. Its handlers belong to camp war and world bosses, which is not built yet:
// the ids are registered and their messages dropped with a log line until that subsystem takes the class over.
class ProtocalFullWarInfo : public PendingProtocal {
 public:
  static ProtocalFullWarInfo& getInstance() { return platform::Singleton<ProtocalFullWarInfo>::getInstance(); }
  ProtocalFullWarInfo()
      : PendingProtocal("ProtocalFullWarInfo", {309, 470, 481, 482, 483, 484, 485, 486, 487, 488, 490}) {}
};

}  // namespace game
