/*
 * One formation position whose card can be dragged onto another. A press records the grip, the
 * first move starts the drag, and the start empties this item while the payload carries its entry.
 * The item dropped on takes the entry, gives its own to the source and reports the change; a drag
 * that ends without a drop puts the entry back. The same handlers serve both sides, so an item can
 * be source and target of one drag.
 */
#include "cards/LayoutItem.h"

#include "cards/ProtocalCardInfo.h"
#include "platform/controls/DragDropManager.h"
#include "platform/display/TouchEvent.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::DragDropEvent;
using platform::DragDropManager;
using platform::Event;
using platform::Listener;
using platform::TouchEvent;
using platform::TouchPhase;

LayoutItem::LayoutItem(int32_t pos, int32_t formationType) : pos_(pos), type_(formationType) {
  bg_ = ComponentsFactory::createCommonInstanceImg("smallAvatarBg");
  Assets::positionDisplay(bg_.get(), "layoutitem", "itembg");
  addChild(bg_);
  avatar_ = std::make_shared<Avatar>(Avatar::SIZE_SMALL, false);
  avatar_->setScale(AVATAR_SCALE);
  avatar_->setPosition(5, 5);
  // The touches are for the item itself, which listens for them; the avatar only shows the card.
  avatar_->setTouchable(false);
  addChild(avatar_);
  listen(true);
}

LayoutItem::~LayoutItem() = default;

void LayoutItem::listen(bool on) {
  // One table serves adding and removing, so dispose takes off exactly what the constructor put
  // on.
  const std::pair<const char*, void (LayoutItem::*)(Event&)> handlers[] = {
      {TouchEvent::TOUCH, &LayoutItem::onTouch},
      {DragDropEvent::DRAG_START, &LayoutItem::onDragStart},
      {DragDropEvent::DRAG_ENTER, &LayoutItem::onDragEnter},
      {DragDropEvent::DRAG_DROP, &LayoutItem::onDragDrop},
      {DragDropEvent::DRAG_COMPLETE, &LayoutItem::onDragComplete},
  };
  for (const auto& [type, fn] : handlers) {
    if (on)
      addEventListener(type, Listener::bind(this, fn));
    else
      removeEventListener(type, Listener::bind(this, fn));
  }
}

void LayoutItem::update(const std::shared_ptr<CardTeam>& cardTeam) {
  // The entry is kept even when it has no card or no table row; only the picture is hidden, so
  // later code must test the card as well as the entry.
  entry_ = cardTeam;
  if (entry_ && entry_->card && entry_->card->pCsv) {
    avatar_->updateData(entry_->card);
    avatar_->setVisible(true);
  } else {
    avatar_->clearAvatar();
    avatar_->setVisible(false);
  }
}

void LayoutItem::cleanUp() {
  entry_.reset();
  avatar_->clearAvatar();
  avatar_->setVisible(false);
}

void LayoutItem::onTouch(Event& e) {
  auto& te = static_cast<TouchEvent&>(e);
  if (!entry_ || !entry_->card) return;
  if (const auto* began = te.getTouch(this, TouchPhase::Began)) {
    // Taken in the avatar's own unscaled coordinates, which is why startDrag multiplies it by
    // AVATAR_SCALE: a grip at x 40 shifts the image by -40 x the scale and keeps it under the
    // finger.
    const auto p = began->getLocation(avatar_.get());
    gripX_ = p.x;
    gripY_ = p.y;
    touchId_ = began->id;
    return;
  }
  if (touchId_ < 0) return;
  const auto* moved = te.getTouch(this, TouchPhase::Moved, touchId_);
  if (!moved || DragDropManager::getInstance().isDragging()) return;
  // Forgotten at once, so one press starts at most one drag.
  touchId_ = -1;
  // A separate picture, because onDragStart clears the item's own avatar.
  auto image = std::make_shared<Avatar>(Avatar::SIZE_SMALL, false);
  image->updateData(entry_->card);
  image->setScale(AVATAR_SCALE);
  dragImages_.push_back(image);
  platform::DragData data;
  // The payload shares the entry, since this item drops its own at the start, and holds the source
  // weakly so that a drag does not keep a removed item alive.
  data.setDataForFormat(DRAG_FORMAT, LayoutDrag{entry_, weak_from_this()});
  DragDropManager::getInstance().startDrag(shared_from_this(), *moved, std::move(data), image, -gripX_ * AVATAR_SCALE,
                                           -gripY_ * AVATAR_SCALE);
}

void LayoutItem::onDragStart(Event&) {
  dragging_ = true;
  cleanUp();
}

void LayoutItem::onDragEnter(Event& e) {
  auto& d = static_cast<DragDropEvent&>(e);
  if (d.dragData().hasDataForFormat(DRAG_FORMAT)) DragDropManager::getInstance().acceptDrag(this);
}

void LayoutItem::onDragDrop(Event& e) {
  auto& d = static_cast<DragDropEvent&>(e);
  const auto* dragged = d.dragData().getAs<LayoutDrag>(DRAG_FORMAT);
  if (!dragged || !dragged->cardTeam) return;
  auto held = dragged->source.lock();
  auto* source = dynamic_cast<LayoutItem*>(held.get());
  // Must come before update(moved), which overwrites entry_. With card 1 dragged from A onto card
  // 2 in B, A shows 2, B shows 1, and one request goes out, with B's position and card 1's guid.
  if (entry_ && source && source != this) source->update(entry_);
  const auto moved = dragged->cardTeam;
  update(moved);
  // Dropped back on its own item, the card is only shown again; nothing changed, so nothing is
  // sent.
  if (source == this || !moved->card) return;
  ProtocalCardInfo::getInstance().SetLayout(pos_, moved->card->Card_Guid, type_, moved->card->isFriend ? 1 : 0);
}

void LayoutItem::onDragComplete(Event& e) {
  auto& d = static_cast<DragDropEvent&>(e);
  dragging_ = false;
  // After a drop the source may already hold the exchanged card, and restoring the dragged one
  // would overwrite it.
  if (d.isDropped()) return;
  if (const auto* dragged = d.dragData().getAs<LayoutDrag>(DRAG_FORMAT)) update(dragged->cardTeam);
}

void LayoutItem::dispose() {
  if (isDisposed()) return;
  // The listeners go first, so an event raised by cancelling the drag does not refill an item
  // being torn down.
  listen(false);
  // Only the source of the running drag cancels it; another item's disposal leaves it alone.
  if (dragging_ && DragDropManager::exists() && DragDropManager::getInstance().dragSource().get() == this)
    DragDropManager::getInstance().cancelDrag();
  for (auto& image : dragImages_) image->dispose();
  dragImages_.clear();
  avatar_->dispose();
  entry_.reset();
  platform::Sprite::dispose();
}

}  // namespace game
