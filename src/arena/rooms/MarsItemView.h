#pragma once
#include <cstdint>
#include <memory>

#include "arena/rooms/RoomCell.h"
#include "arena/rooms/RoomTap.h"
#include "platform/display/Sprite.h"

namespace game {

// One of tier 2's three cells.
class MarsItemView : public platform::Sprite {
 public:
  MarsItemView(int32_t index, RoomTap onTap);
  // A null room keeps the cell as it was; the rate line is rewritten all the same.
  void updata(const WarNodePtr& room, int32_t rate);
  int32_t index() const { return index_; }
  const std::shared_ptr<RoomCell>& cell() const { return cell_; }

 private:
  int32_t index_;
  std::shared_ptr<RoomCell> cell_;
};

}  // namespace game
