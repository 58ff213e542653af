/*
 * Shows the rooms of a tier in a two-column, vertically paged grid. The constructor builds the
 * list empty, with a factory that gives every cell the tap callback, and updata supplies the rooms
 * later.
 */
#include "arena/rooms/ViagraView.h"

#include "arena/rooms/RoomListItem.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ListLayout.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
constexpr double GAP_X = 10, GAP_Y = 0;
}

ViagraView::ViagraView(RoomTap onTap) {
  auto layout = std::make_shared<platform::TiledRowsLayout>();
  layout->setGaps(GAP_X, GAP_Y);
  layout->setRequestedColumnCount(2);
  layout->setPaging(platform::LayoutPaging::Vertical);
  layout->setUseVirtualLayout(false);
  grid_ = ComponentsFactory::createGridList(
      std::make_shared<platform::ListCollection>(), [onTap] { return std::make_shared<ViagraListItem>(onTap); }, GRID_W,
      GRID_H, GAP_X, GAP_Y, {}, false, false, layout);
  addChild(grid_);
}

void ViagraView::updata(const std::vector<WarNodePtr>& rooms, int32_t tabIndex) {
  tabIndex_ = tabIndex;
  // A new collection replaces the old one whole, so no room of an earlier call lingers and an
  // empty vector clears the grid.
  grid_->setDataProvider(std::make_shared<platform::ListCollection>(roomItems(rooms)));
}

}  // namespace game
