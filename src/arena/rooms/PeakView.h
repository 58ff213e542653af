#pragma once
#include <memory>

#include "arena/rooms/RoomCell.h"
#include "arena/rooms/RoomTap.h"
#include "platform/display/Sprite.h"

namespace game {

// Tier 1: the one room of the peak in one large cell.
class PeakView : public platform::Sprite {
 public:
  explicit PeakView(RoomTap onTap);
  void updata(const WarNodePtr& room);
  const std::shared_ptr<RoomCell>& cell() const { return cell_; }

 private:
  std::shared_ptr<RoomCell> cell_;
};

}  // namespace game
