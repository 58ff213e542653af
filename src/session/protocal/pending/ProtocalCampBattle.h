#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of the camp war. Its handlers belong to camp war and world bosses, which is not built yet:
// the ids are registered and their messages dropped with a log line until that subsystem takes the class over.
class ProtocalCampBattle : public PendingProtocal {
 public:
  static ProtocalCampBattle& getInstance() { return platform::Singleton<ProtocalCampBattle>::getInstance(); }
  ProtocalCampBattle() : PendingProtocal("ProtocalCampBattle", {563, 564, 565, 566, 567, 568, 569, 570, 571, 572}) {}
  // Message 561 with the int8 type.
  void send_CampWar_PlayerEnter(int32_t type);
};

}  // namespace game
