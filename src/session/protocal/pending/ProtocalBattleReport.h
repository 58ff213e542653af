#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of battle reports and campaign results. Its handlers belong to battle playback, which is
// not built yet: the ids are registered and their messages dropped with a log line until that subsystem takes the class
// over.
class ProtocalBattleReport : public PendingProtocal {
 public:
  static ProtocalBattleReport& getInstance() { return platform::Singleton<ProtocalBattleReport>::getInstance(); }
  ProtocalBattleReport() : PendingProtocal("ProtocalBattleReport", {145, 146, 149, 151, 152, 153, 158, 169, 307}) {}
};

}  // namespace game
