#pragma once
#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of items. The whole item bag (221) is read here; the exchange answer (222)
// belongs to equipment and items, which is not built yet, and is dropped with a log line until then.
class ProtocalItemInfo : public PendingProtocal {
 public:
  static ProtocalItemInfo& getInstance() { return platform::Singleton<ProtocalItemInfo>::getInstance(); }
  ProtocalItemInfo() : PendingProtocal("ProtocalItemInfo", {221, 222}) {}

  void init(MsgMap& map) override;
  // 221: int32 count, then per entry an int32 item id and a uint32 count; replaces the item bag.
  void updateItemList(Order& body);
};

}  // namespace game
