/*
 * Looks up a domain room's honour rate in the arena model's rank rows and wraps room nodes as data
 * items for the lists.
 */
#include "arena/rooms/RoomTap.h"

#include "arena/ArenaModel.h"
#include "session/models/ModenManager.h"

namespace game {

int32_t domainRoomRate(int32_t roomId) {
  auto row = ModenManager::getInstance().initArenaModel().rankRoomByNum(roomId);
  return row ? row->getInt32("Csv_Honour") : 0;
}

std::vector<platform::DataItem> roomItems(const std::vector<WarNodePtr>& rooms) {
  return std::vector<platform::DataItem>(rooms.begin(), rooms.end());
}

}  // namespace game
