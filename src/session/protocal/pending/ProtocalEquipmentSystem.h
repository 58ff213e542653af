#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of equipment. Its handlers belong to equipment and items, which is not built yet:
// the ids are registered and their messages dropped with a log line until that subsystem takes the class over.
class ProtocalEquipmentSystem : public PendingProtocal {
 public:
  static ProtocalEquipmentSystem& getInstance() { return platform::Singleton<ProtocalEquipmentSystem>::getInstance(); }
  ProtocalEquipmentSystem()
      : PendingProtocal("ProtocalEquipmentSystem", {662, 663, 664, 665, 666, 667, 668, 670, 671, 672, 673}) {}
};

}  // namespace game
