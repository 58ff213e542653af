#pragma once
#include <functional>
#include <vector>

#include "arena/WarNode.h"
#include "platform/controls/DataItem.h"

namespace game {

// What a domain room cell's button calls with its room (null while the cell has none).
using RoomTap = std::function<void(const WarNodePtr&)>;

// The honour per minute of a domain room: Csv_Honour of its rankRoom row, 0 without one.
int32_t domainRoomRate(int32_t roomId);
// The rooms as list items, in order.
std::vector<platform::DataItem> roomItems(const std::vector<WarNodePtr>& rooms);

}  // namespace game
