#pragma once
#include <array>
#include <memory>
#include <vector>

#include "arena/rooms/MarsItemView.h"
#include "platform/display/Sprite.h"

namespace game {

// Tier 2: three cells side by side, all showing the rate of the list's first room.
class MarsView : public platform::Sprite {
 public:
  explicit MarsView(RoomTap onTap);
  void updata(const std::vector<WarNodePtr>& rooms);
  const std::array<std::shared_ptr<MarsItemView>, 3>& items() const { return items_; }

 private:
  std::array<std::shared_ptr<MarsItemView>, 3> items_;
};

}  // namespace game
