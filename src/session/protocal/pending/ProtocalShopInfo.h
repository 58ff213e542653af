#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of the shops. Its handlers belong to shops and recharge, which is not built yet:
// the ids are registered and their messages dropped with a log line until that subsystem takes the class over.
class ProtocalShopInfo : public PendingProtocal {
 public:
  static ProtocalShopInfo& getInstance() { return platform::Singleton<ProtocalShopInfo>::getInstance(); }
  ProtocalShopInfo() : PendingProtocal("ProtocalShopInfo", {244, 248, 521, 523}) {}
};

}  // namespace game
