#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "arena/rooms/RoomTap.h"
#include "platform/controls/List.h"
#include "platform/display/Sprite.h"

namespace game {

// Tiers 4 and 5: a grid of two cells a row in vertical pages of four rows.
class ViagraView : public platform::Sprite {
 public:
  static constexpr double GRID_W = 656, GRID_H = 523;

  explicit ViagraView(RoomTap onTap);
  void updata(const std::vector<WarNodePtr>& rooms, int32_t tabIndex);
  const std::shared_ptr<platform::List>& grid() const { return grid_; }
  int32_t tabIndex() const { return tabIndex_; }

 private:
  std::shared_ptr<platform::List> grid_;
  int32_t tabIndex_ = -1;
};

}  // namespace game
