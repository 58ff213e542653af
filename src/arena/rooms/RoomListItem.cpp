/*
 * Puts a RoomCell in a list row. The constructor only stores the look and the callback;
 * initialize() builds the cell from them, and commitData() draws the row's WarNode into it. The
 * two subclasses differ only in their Look.
 */
#include "arena/rooms/RoomListItem.h"

namespace game {

namespace {
RoomCell::Look heroLook() {
  RoomCell::Look l;
  l.width = HeroListItemRenderer::WIDTH;
  l.height = HeroListItemRenderer::HEIGHT;
  return l;
}
RoomCell::Look viagraLook() {
  RoomCell::Look l;
  l.width = ViagraListItem::WIDTH;
  l.height = ViagraListItem::HEIGHT;
  l.details = false;
  l.rush = false;
  return l;
}
}  // namespace

RoomListItem::RoomListItem(const RoomCell::Look& look, RoomTap onTap) : look_(look), onTap_(std::move(onTap)) {}

void RoomListItem::initialize() {
  setXlWidth(look_.width);
  setXlHeight(look_.height);
  cell_ = std::make_shared<RoomCell>(look_, onTap_);
  addChild(cell_);
}

void RoomListItem::commitData() {
  // Data arriving before initialize() has no cell to be drawn in.
  if (!cell_) return;
  auto room = data().object<WarNode>();
  if (room) cell_->draw(room, domainRoomRate(room->roomId));
}

HeroListItemRenderer::HeroListItemRenderer(RoomTap onTap) : RoomListItem(heroLook(), std::move(onTap)) {}
ViagraListItem::ViagraListItem(RoomTap onTap) : RoomListItem(viagraLook(), std::move(onTap)) {}

}  // namespace game
