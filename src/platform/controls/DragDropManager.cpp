/*
 * Carries one drag at a time from the touch that starts it to a drop or a cancellation. startDrag
 * records the source, the data bag and the avatar, listens on the source's stage and claims the
 * touch. From then on touch events lead to update, which moves the avatar and tells targets that
 * the finger entered, moved or left, while the frame event watches for a touch that vanished. Both
 * endings go through finish, which clears the state before the last events go out. Source and
 * targets are held weakly, so the manager keeps none of them alive.
 */
#include "platform/controls/DragDropManager.h"

#include "platform/controls/TouchClaims.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/Stage.h"

namespace platform {

const std::any& DragData::getDataForFormat(const std::string& format) const {
  // A shared empty value gives the reference something to point at when the format is absent;
  // getAs then yields nullptr, as any_cast finds no T in it.
  static const std::any none;
  auto it = data_.find(format);
  return it == data_.end() ? none : it->second;
}

DragDropManager& DragDropManager::getInstance() { return Singleton<DragDropManager>::getInstance(); }
bool DragDropManager::exists() { return Singleton<DragDropManager>::exists(); }

DragDropManager::DragDropManager() = default;
DragDropManager::~DragDropManager() { listen(false); }

void DragDropManager::listen(bool on) {
  if (auto s = stage_.lock()) {
    s->removeEventListener(TouchEvent::TOUCH, Listener::bind(this, &DragDropManager::onStageTouch));
    s->removeEventListener(DisplayEvents::ENTER_FRAME, Listener::bind(this, &DragDropManager::onEnterFrame));
  }
  // The stage held so far is let go before another is taken, so a new drag on another stage leaves
  // no listeners behind on the first.
  stage_.reset();
  if (!on) return;
  auto src = source_.lock();
  Stage* s = src ? src->stage() : nullptr;
  if (!s) return;
  stage_ = s->handle();
  s->addEventListener(TouchEvent::TOUCH, Listener::bind(this, &DragDropManager::onStageTouch));
  s->addEventListener(DisplayEvents::ENTER_FRAME, Listener::bind(this, &DragDropManager::onEnterFrame));
}

void DragDropManager::startDrag(const DisplayObjectPtr& source, const Touch& touch, DragData data,
                                const DisplayObjectPtr& avatar, double offsetX, double offsetY) {
  if (!source || !source->stage()) {
    log::warn("controls: a drag needs a source on the stage; not started");
    return;
  }
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Hover) {
    log::warn("controls: a drag needs a touch that is down; not started");
    return;
  }
  // Must come before the fields are overwritten: finish still needs the old touch id, avatar and
  // source.
  if (dragging_) cancelDrag();
  dragging_ = true;
  source_ = source;
  data_ = std::move(data);
  avatar_ = avatar;
  offsetX_ = offsetX;
  offsetY_ = offsetY;
  touchId_ = touch.id;
  over_.reset();
  accepted_.reset();
  // Needs source_ to be set already, since listen finds the stage through it.
  listen(true);
  TouchClaims::getInstance().claimTouch(touchId_, this);
  if (avatar_) {
    // With the avatar under the finger, hit tests would find it instead of the target below, so it
    // stops taking touches; finish restores the remembered setting.
    avatarTouchable_ = avatar_->touchable();
    avatar_->setTouchable(false);
    source->stage()->addChild(avatar_);
  }
  send(DragDropEvent::DRAG_START, source, false);
  // A "dragStart" handler may have cancelled the drag. Otherwise this first update places the
  // avatar and can enter a target before the finger moves.
  if (dragging_) update(touch.globalX, touch.globalY);
}

void DragDropManager::acceptDrag(const DisplayObject* target) {
  if (!dragging_) return;
  auto over = over_.lock();
  // Passes inside a "dragEnter" handler because update sets over_ before sending that event.
  if (!over || over.get() != target) {
    log::warn("controls: acceptDrag from an object the drag is not over; ignored");
    return;
  }
  accepted_ = over;
}

void DragDropManager::cancelDrag() {
  if (dragging_) finish(false);
}

DisplayObjectPtr DragDropManager::targetAt(double x, double y) const {
  auto s = stage_.lock();
  if (!s) return nullptr;
  auto* stage = static_cast<Stage*>(s.get());
  // The hit is usually a leaf, such as a label in a slot, so the search climbs to the nearest
  // ancestor that listens for "dragEnter".
  for (DisplayObject* o = stage->hitTest(stage->globalToLocal({x, y})); o; o = o->parent())
    if (o->hasEventListener(DragDropEvent::DRAG_ENTER)) return o->handle();
  return nullptr;
}

void DragDropManager::send(const std::string& type, const DisplayObjectPtr& to, bool dropped) {
  if (!to) return;
  Point local = to->globalToLocal({lastX_, lastY_});
  DragDropEvent e(type, data_, dropped, local.x, local.y);
  to->dispatchEvent(e);
}

void DragDropManager::update(double x, double y) {
  // Stored first because send and finish compute each receiver's local coordinates from them.
  lastX_ = x;
  lastY_ = y;
  if (avatar_) {
    if (DisplayObjectContainer* p = avatar_->parent()) {
      // The offset is added in stage coordinates: a finger at (200, 100) with offset (-20, -10)
      // puts the avatar at (180, 90), converted to its parent's space.
      Point local = p->globalToLocal({x + offsetX_, y + offsetY_});
      avatar_->setPosition(local.x, local.y);
    }
  }
  DisplayObjectPtr target = targetAt(x, y);
  DisplayObjectPtr over = over_.lock();
  if (target != over) {
    if (over) {
      // Cleared before the exit event, so an acceptDrag call from that handler is refused; the
      // handler may also cancel, hence the check after it.
      accepted_.reset();
      over_.reset();
      send(DragDropEvent::DRAG_EXIT, over, false);
      if (!dragging_) return;
    }
    over_ = target;
    if (target) send(DragDropEvent::DRAG_ENTER, target, false);
  } else if (target && accepted_.lock() == target) {
    // Only a target that accepted hears moves, and not in the same update that entered it.
    send(DragDropEvent::DRAG_MOVE, target, false);
  }
}

void DragDropManager::onStageTouch(Event& e) {
  if (!dragging_) return;
  auto& te = static_cast<TouchEvent&>(e);
  const Touch* t = te.getTouch(nullptr, std::nullopt, touchId_);
  if (!t) return;
  if (t->phase == TouchPhase::Moved) {
    update(t->globalX, t->globalY);
  } else if (t->phase == TouchPhase::Ended) {
    // The release point may lie over another target than the last move did, so targets are brought
    // up to date before the drop.
    update(t->globalX, t->globalY);
    if (dragging_) finish(true);
  }
}

void DragDropManager::onEnterFrame(Event&) {
  if (!dragging_) return;
  // The touch may have ended where we could not hear it (its target left the tree): end at the last place.
  DisplayRuntime* rt = DisplayRuntime::current();
  if (!rt) return;
  // While the drag's touch is still listed as down there is nothing to do.
  for (auto& t : rt->touchProcessor().currentTouches())
    if (t->id == touchId_ && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Hover) return;
  finish(true);
}

void DragDropManager::finish(bool drop) {
  listen(false);
  // The claim is removed only while it is still this manager's own.
  if (TouchClaims::exists() && TouchClaims::getInstance().getClaim(touchId_) == this)
    TouchClaims::getInstance().removeClaim(touchId_);
  DisplayObjectPtr target = drop ? accepted_.lock() : nullptr;
  DisplayObjectPtr source = source_.lock();
  // Everything the last events need moves into locals, so the members are already clean when a
  // handler starts another drag.
  DisplayObjectPtr avatar = std::move(avatar_);
  dragging_ = false;
  touchId_ = -1;
  over_.reset();
  accepted_.reset();
  source_.reset();
  if (avatar) {
    avatar->removeFromParent();
    avatar->setTouchable(avatarTouchable_);
  }
  // Handlers may start the next drag; they see this one's data through the event.
  DragData data = std::move(data_);
  data_ = DragData{};
  // Unlike send, this uses the local bag: the event keeps a reference to its data, and a new drag
  // would replace data_ under it.
  auto sendWith = [&](const char* type, const DisplayObjectPtr& to, bool dropped) {
    if (!to) return;
    Point local = to->globalToLocal({lastX_, lastY_});
    DragDropEvent e(type, data, dropped, local.x, local.y);
    to->dispatchEvent(e);
  };
  if (target) sendWith(DragDropEvent::DRAG_DROP, target, true);
  sendWith(DragDropEvent::DRAG_COMPLETE, source, target != nullptr);
}

}  // namespace platform
