#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of cards and formations. Its handlers belong to card collection and formation, which is
// not built yet: the ids are registered and their messages dropped with a log line until that subsystem takes the class
// over.
class ProtocalCardInfo : public PendingProtocal {
 public:
  static ProtocalCardInfo& getInstance() { return platform::Singleton<ProtocalCardInfo>::getInstance(); }
  ProtocalCardInfo()
      : PendingProtocal("ProtocalCardInfo",
                        {205, 206, 207, 208, 210, 213, 217, 218, 304, 781, 782, 785, 786, 881, 882}) {}
};

}  // namespace game
