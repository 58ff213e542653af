#pragma once
#include <memory>

#include "arena/rooms/RoomCell.h"
#include "arena/rooms/RoomTap.h"
#include "uikit/controls/ListItemRenderer.h"

namespace game {

// A list cell holding one domain room (the base of tier 3's rows and the cells of tiers 4 and 5).
class RoomListItem : public ListItemRenderer {
 public:
  RoomListItem(const RoomCell::Look& look, RoomTap onTap);
  const std::shared_ptr<RoomCell>& cell() const { return cell_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  RoomCell::Look look_;
  RoomTap onTap_;
  std::shared_ptr<RoomCell> cell_;
};

// A row of tier 3, 656 x 130.
class HeroListItemRenderer : public RoomListItem {
 public:
  static constexpr double WIDTH = 656, HEIGHT = 130;
  explicit HeroListItemRenderer(RoomTap onTap);
};

// A cell of tiers 4 and 5, 318 x 130, without detail lines or rush label.
class ViagraListItem : public RoomListItem {
 public:
  static constexpr double WIDTH = 318, HEIGHT = 130;
  explicit ViagraListItem(RoomTap onTap);
};

}  // namespace game
