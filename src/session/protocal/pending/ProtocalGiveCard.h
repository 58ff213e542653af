#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of present cards. Its handlers belong to shops and recharge, which is not built yet:
// the ids are registered and their messages dropped with a log line until that subsystem takes the class over.
class ProtocalGiveCard : public PendingProtocal {
 public:
  static ProtocalGiveCard& getInstance() { return platform::Singleton<ProtocalGiveCard>::getInstance(); }
  ProtocalGiveCard() : PendingProtocal("ProtocalGiveCard", {742, 743}) {}
};

}  // namespace game
