/*
 * Shows one room in a 560 by 200 RoomCell at the rate from domainRoomRate; a null room changes
 * nothing, rate included.
 */
#include "arena/rooms/PeakView.h"

namespace game {

PeakView::PeakView(RoomTap onTap) {
  RoomCell::Look look;
  look.width = 560;
  look.height = 200;
  look.needCardId = true;
  cell_ = std::make_shared<RoomCell>(look, std::move(onTap));
  cell_->setPosition(160, 20);
  addChild(cell_);
}

void PeakView::updata(const WarNodePtr& room) {
  if (room) cell_->draw(room, domainRoomRate(room->roomId));
}

}  // namespace game
