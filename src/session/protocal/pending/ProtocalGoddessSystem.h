#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of the goddesses. Its handlers belong to goddess system, which is not built yet:
// the ids are registered and their messages dropped with a log line until that subsystem takes the class over.
class ProtocalGoddessSystem : public PendingProtocal {
 public:
  static ProtocalGoddessSystem& getInstance() { return platform::Singleton<ProtocalGoddessSystem>::getInstance(); }
  ProtocalGoddessSystem()
      : PendingProtocal("ProtocalGoddessSystem", {821, 822, 823, 824, 825, 826, 827, 828, 829, 830,
                                                  831, 832, 833, 834, 835, 836, 837, 838, 839, 1001}) {}
};

}  // namespace game
