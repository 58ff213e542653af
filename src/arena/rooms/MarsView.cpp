#include "arena/rooms/MarsView.h"

namespace game {

MarsView::MarsView(RoomTap onTap) {
  for (size_t i = 0; i < items_.size(); ++i) {
    items_[i] = std::make_shared<MarsItemView>(static_cast<int32_t>(i), onTap);
    items_[i]->setPosition(20 + static_cast<double>(i) * 285, 20);
    addChild(items_[i]);
  }
}

void MarsView::updata(const std::vector<WarNodePtr>& rooms) {
  // A list without rows has no first room: its rate is 0.
  const int32_t rate = rooms.empty() || !rooms.front() ? 0 : domainRoomRate(rooms.front()->roomId);
  for (size_t i = 0; i < items_.size(); ++i) items_[i]->updata(i < rooms.size() ? rooms[i] : nullptr, rate);
}

}  // namespace game
