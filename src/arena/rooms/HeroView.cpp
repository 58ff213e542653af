/*
 * Shows rooms in a list without a scroll bar. The factory lambda keeps its own copy of onTap and
 * gives it to each row it makes; updata() replaces the whole collection instead of editing the old
 * one.
 */
#include "arena/rooms/HeroView.h"

#include "arena/rooms/RoomListItem.h"
#include "platform/controls/ListCollection.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
constexpr double GAP = 2, VIEW_H = 440;
}

HeroView::HeroView(RoomTap onTap) {
  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(), [onTap] { return std::make_shared<HeroListItemRenderer>(onTap); },
      GAP, {}, false);
  list_->setSize(HeroListItemRenderer::WIDTH, VIEW_H);
  list_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  addChild(list_);
}

void HeroView::updata(const std::vector<WarNodePtr>& rooms) {
  list_->setDataProvider(std::make_shared<platform::ListCollection>(roomItems(rooms)));
}

}  // namespace game
