#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of the auction. Its handlers belong to shops and recharge, which is not built yet:
// the ids are registered and their messages dropped with a log line until that subsystem takes the class over.
class ProtocalBlackMarket : public PendingProtocal {
 public:
  static ProtocalBlackMarket& getInstance() { return platform::Singleton<ProtocalBlackMarket>::getInstance(); }
  ProtocalBlackMarket() : PendingProtocal("ProtocalBlackMarket", {723}) {}
};

}  // namespace game
