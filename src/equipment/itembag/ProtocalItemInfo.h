#pragma once
#include <cstdint>

#include "session/net/IProtocal.h"

namespace game {

// The item messages: the whole bag (221) and the exchange answer (222) come in; the exchange (222), compounds
// (223), sales (224) and scroll re-rolls (704) go out. Compounds, sales and re-rolls have no answer of their
// own: their outcome is the next full list.
class ProtocalItemInfo : public IProtocal {
 public:
  static ProtocalItemInfo& getInstance();
  void init(MsgMap& map) override;

  // 221: int32 count, then per entry an int32 item id and a uint32 count; replaces the item bag. An entry
  // whose id has no item row is left out with a log line.
  void updateItemList(Order& body);
  // 222: int8 result, int32 gift id.
  void Item_ExChange(Order& body);

  void send_Item_ExChange(int32_t kind);                    // 222
  void questRefreshItem(int32_t kind);                      // 704
  void send_Item_Compound(int32_t itemId, int32_t number);  // 223
  void send_Item_Sell(int32_t itemId, int32_t number);      // 224
};

}  // namespace game
