#include "platform/controls/PopUpManager.h"

#include "platform/controls/Control.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

Stage* currentStage() {
  DisplayRuntime* rt = DisplayRuntime::current();
  return rt ? rt->stage().get() : nullptr;
}

double stageW(const DisplayObject* near) {
  Stage* s = near ? near->stage() : nullptr;
  if (!s) s = currentStage();
  return s ? s->stageWidth() : 960;
}

double stageH(const DisplayObject* near) {
  Stage* s = near ? near->stage() : nullptr;
  if (!s) s = currentStage();
  return s ? s->stageHeight() : 640;
}

}  // namespace

PopUpManager& PopUpManager::getInstance() { return Singleton<PopUpManager>::getInstance(); }
bool PopUpManager::exists() { return Singleton<PopUpManager>::exists(); }

PopUpManager::PopUpManager() = default;

PopUpManager::~PopUpManager() {
  for (auto& e : entries_)
    if (auto p = e.popUp.lock()) {
      p->removeEventListener(DisplayEvents::REMOVED_FROM_STAGE,
                             Listener::bind(this, &PopUpManager::onRemovedFromStage));
      p->removeEventListener(DisplayEvents::RESIZE, Listener::bind(this, &PopUpManager::onResize));
    }
}

void PopUpManager::setRoot(const std::shared_ptr<DisplayObjectContainer>& root) { root_ = root; }

DisplayObjectContainer* PopUpManager::root() const {
  if (auto r = root_.lock()) return r.get();
  return currentStage();
}

DisplayObjectPtr PopUpManager::defaultOverlayFactory() {
  auto q = std::make_shared<Quad>(stageW(nullptr), stageH(nullptr), 0x000000);
  q->setAlpha(0);
  return q;
}

int PopUpManager::find(const DisplayObject* popUp) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].raw == popUp) return static_cast<int>(i);
  return -1;
}

DisplayObjectPtr PopUpManager::addPopUp(const DisplayObjectPtr& popUp, bool isModal, bool isCentered,
                                        OverlayFactory customOverlayFactory) {
  if (!popUp) {
    log::warn("controls: addPopUp of nothing ignored");
    return nullptr;
  }
  DisplayObjectContainer* r = root();
  if (!r) {
    log::error("controls: no pop-up root and no stage; pop-up not shown");
    return popUp;
  }
  if (find(popUp.get()) >= 0) removePopUp(popUp.get(), false);
  Entry e;
  e.popUp = popUp;
  e.raw = popUp.get();
  e.centered = isCentered;
  if (isModal) {
    OverlayFactory f = customOverlayFactory ? customOverlayFactory : overlayFactory_;
    e.overlay = f ? f() : defaultOverlayFactory();
    if (!e.overlay) e.overlay = defaultOverlayFactory();
    const double w = stageW(r), h = stageH(r);
    Point origin = r->globalToLocal({0, 0});
    e.overlay->setPosition(origin.x, origin.y);
    if (e.overlay->width() > 0 && e.overlay->width() != w) e.overlay->setWidth(w);
    if (e.overlay->height() > 0 && e.overlay->height() != h) e.overlay->setHeight(h);
    r->addChild(e.overlay);
  }
  entries_.push_back(e);
  r->addChild(popUp);
  popUp->addEventListener(DisplayEvents::REMOVED_FROM_STAGE, Listener::bind(this, &PopUpManager::onRemovedFromStage));
  if (isCentered) {
    centerPopUp(popUp);
    popUp->addEventListener(DisplayEvents::RESIZE, Listener::bind(this, &PopUpManager::onResize));
  }
  return popUp;
}

void PopUpManager::drop(size_t index, bool dispose) {
  Entry e = entries_[index];
  entries_.erase(entries_.begin() + index);
  auto p = e.popUp.lock();
  if (p) {
    p->removeEventListener(DisplayEvents::REMOVED_FROM_STAGE, Listener::bind(this, &PopUpManager::onRemovedFromStage));
    p->removeEventListener(DisplayEvents::RESIZE, Listener::bind(this, &PopUpManager::onResize));
  }
  if (e.overlay) e.overlay->removeFromParent(true);
  if (p) p->removeFromParent(dispose);
}

void PopUpManager::removePopUp(const DisplayObject* popUp, bool dispose) {
  int i = find(popUp);
  if (i < 0) {
    log::warn("controls: removePopUp of an object that is not a pop-up");
    return;
  }
  drop(static_cast<size_t>(i), dispose);
}

void PopUpManager::removeAllPopUps(bool dispose) {
  while (!entries_.empty()) drop(entries_.size() - 1, dispose);
}

bool PopUpManager::isPopUp(const DisplayObject* popUp) const { return popUp && find(popUp) >= 0; }

bool PopUpManager::isTopLevelPopUp(const DisplayObject* popUp) const {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    auto p = it->popUp.lock();
    if (!p || !p->stage()) continue;
    return it->raw == popUp;
  }
  return false;
}

DisplayObjectPtr PopUpManager::overlayOf(const DisplayObject* popUp) const {
  int i = find(popUp);
  return i < 0 ? nullptr : entries_[i].overlay;
}

void PopUpManager::centerPopUp(const DisplayObjectPtr& popUp) {
  if (!popUp) return;
  if (auto* c = dynamic_cast<Control*>(popUp.get())) c->validate();
  DisplayObjectContainer* parent = popUp->parent() ? popUp->parent() : root();
  const double w = popUp->width(), h = popUp->height();
  const double sw = stageW(parent), sh = stageH(parent);
  Point p{(sw - w) / 2, (sh - h) / 2};
  if (parent) {
    // The pop-up's own origin may not be its top-left corner.
    Rectangle b = popUp->bounds();
    Point local = parent->globalToLocal(p);
    popUp->setPosition(local.x + popUp->x() - b.x, local.y + popUp->y() - b.y);
  } else {
    popUp->setPosition(p.x, p.y);
  }
}

void PopUpManager::onRemovedFromStage(Event& e) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (static_cast<const EventDispatcher*>(entries_[i].raw) == e.currentTarget()) {
      // Only the overlay: the pop-up is already on its way off.
      Entry entry = entries_[i];
      entries_.erase(entries_.begin() + i);
      if (auto p = entry.popUp.lock()) {
        p->removeEventListener(DisplayEvents::REMOVED_FROM_STAGE,
                               Listener::bind(this, &PopUpManager::onRemovedFromStage));
        p->removeEventListener(DisplayEvents::RESIZE, Listener::bind(this, &PopUpManager::onResize));
      }
      if (entry.overlay) entry.overlay->removeFromParent(true);
      return;
    }
  }
}

void PopUpManager::onResize(Event& e) {
  for (auto& entry : entries_)
    if (static_cast<const EventDispatcher*>(entry.raw) == e.currentTarget() && entry.centered)
      if (auto p = entry.popUp.lock()) {
        centerPopUp(p);
        return;
      }
}

}  // namespace platform
