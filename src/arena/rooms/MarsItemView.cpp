/*
 * Wraps one 270 by 200 RoomCell; since its draw() ignores a null room, rate included, that case
 * calls drawRate() directly.
 */
#include "arena/rooms/MarsItemView.h"

namespace game {

MarsItemView::MarsItemView(int32_t index, RoomTap onTap) : index_(index) {
  RoomCell::Look look;
  look.width = 270;
  look.height = 200;
  cell_ = std::make_shared<RoomCell>(look, std::move(onTap));
  addChild(cell_);
}

void MarsItemView::updata(const WarNodePtr& room, int32_t rate) {
  if (room)
    cell_->draw(room, rate);
  else
    cell_->drawRate(rate);
}

}  // namespace game
