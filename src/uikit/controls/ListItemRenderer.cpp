/*
 * Turns touches on a list cell into selection changes and clicks, and keeps the skin picture in
 * step with the press and the enabled state. touchHandler() follows one touch id at a time, and a
 * scroll of the owner list or removal from the stage sets the id back to -1, so the lift that
 * follows is no tap. Data and selection go to the base class; draw() later reads the invalidation
 * flags and calls commitData(), selectDraw() and layout() in that order.
 */
#include "uikit/controls/ListItemRenderer.h"

#include <set>

#include "platform/controls/List.h"
#include "platform/controls/Scroller.h"
#include "uikit/controls/TextureRelease.h"

namespace game {

using platform::Event;
using platform::Listener;

ListItemRenderer::ListItemRenderer() {
  addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &ListItemRenderer::touchHandler));
  addEventListener(platform::DisplayEvents::REMOVED_FROM_STAGE,
                   Listener::bind(this, &ListItemRenderer::removedFromStageHandler));
}

ListItemRenderer::~ListItemRenderer() {
  if (owner_)
    owner_->removeEventListener(platform::Scroller::SCROLL,
                                Listener::bind(this, &ListItemRenderer::owner_scrollHandler));
}

void ListItemRenderer::setIndex(int index) { ItemRenderer::setIndex(index); }

void ListItemRenderer::setOwner(platform::List* owner) {
  // Leaving early for the same list keeps the scroll listener from being added twice.
  if (owner == owner_) return;
  const auto scroll = Listener::bind(this, &ListItemRenderer::owner_scrollHandler);
  // The old list must lose its listener before the base call replaces owner_, which is the only
  // link to it here.
  if (owner_) owner_->removeEventListener(platform::Scroller::SCROLL, scroll);
  ItemRenderer::setOwner(owner);
  if (owner_) owner_->addEventListener(platform::Scroller::SCROLL, scroll);
}

void ListItemRenderer::setData(const platform::DataItem& data) { ItemRenderer::setData(data); }

void ListItemRenderer::setIsSelected(bool selected) { ItemRenderer::setIsSelected(selected); }

void ListItemRenderer::setIsEnabled(bool enabled) {
  if (enabled == isEnabled()) return;
  ItemRenderer::setIsEnabled(enabled);
  setTouchable(enabled);
  if (!enabled) {
    // Forget the press without showing the default look: the disabled look follows.
    _touchPointID = -1;
    if (defaultSkin && disabledSkinTexture) showSkinTexture(disabledSkinTexture);
  } else if (defaultSkin && defaultSkinTexture) {
    showSkinTexture(defaultSkinTexture);
  }
}

void ListItemRenderer::dispose() {
  // One texture may serve several looks, so raw pointers already handled are remembered and each
  // texture is released once.
  std::set<platform::Texture*> done;
  auto releaseOnce = [&done](platform::TexturePtr& t) {
    if (t && done.insert(t.get()).second) TextureRelease::release(t);
    t.reset();
  };
  if (defaultSkin) {
    // The picture on show may be none of the three looks, so it is handled as well. If it is the
    // default look, the later call for defaultSkinTexture finds it in the set and only drops the
    // pointer.
    auto current = defaultSkin->texture();
    releaseOnce(current);
  }
  releaseOnce(defaultSkinTexture);
  releaseOnce(defaultSelectedSkinTexture);
  releaseOnce(disabledSkinTexture);
  if (owner_) setOwner(nullptr);
  ItemRenderer::dispose();
}

void ListItemRenderer::draw() {
  const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
  const bool selectionInvalid = isInvalid(INVALIDATION_FLAG_SELECTED);
  bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
  if (dataInvalid) commitData();
  if (selectionInvalid) selectDraw();
  // autoSizeIfNeeded() stands first because || would skip it when the size flag is already set,
  // and the cell would keep its old measure.
  sizeInvalid = autoSizeIfNeeded() || sizeInvalid;
  if (dataInvalid || sizeInvalid) layout();
}

bool ListItemRenderer::autoSizeIfNeeded() {
  if (hasExplicitWidth() && hasExplicitHeight()) return false;
  // Each side is chosen separately: with no skin, an explicit width of 300 and an xlHeight of 80
  // give 300 x 80.
  double w = hasExplicitWidth() ? explicitWidth() : defaultSkin ? defaultSkin->width() : _xlWidth;
  double h = hasExplicitHeight() ? explicitHeight() : defaultSkin ? defaultSkin->height() : _xlHeight;
  return setSizeInternal(w, h, false);
}

void ListItemRenderer::touchHandler(Event& event) {
  if (!isEnabled()) return;
  auto* te = dynamic_cast<platform::TouchEvent*>(&event);
  if (!te) return;
  const auto touches = te->getTouches(this);
  if (touches.empty()) return;
  if (_touchPointID >= 0) {
    const platform::Touch* followed = nullptr;
    for (const auto* t : touches)
      if (t->id == _touchPointID) followed = t;
    // While one finger is followed, other fingers and phases before the end change nothing.
    if (!followed || followed->phase != platform::TouchPhase::Ended) return;
    // The id is cleared before the hit test, so the pressed look also ends when the finger lifts
    // outside the cell.
    setTouchPointID(-1);
    const platform::Point local = followed->getLocation(this);
    if (hitTest(local)) {
      setIsSelected(!isSelected());
      clickHandler(*te);
    }
    return;
  }
  for (const auto* t : touches) {
    if (t->phase == platform::TouchPhase::Began) {
      setTouchPointID(t->id);
      return;
    }
  }
}

void ListItemRenderer::owner_scrollHandler(Event&) { setTouchPointID(-1); }

void ListItemRenderer::removedFromStageHandler(Event&) { setTouchPointID(-1); }

void ListItemRenderer::setTouchPointID(int id) {
  if (id == _touchPointID) return;
  _touchPointID = id;
  if (!defaultSkin) return;
  showSkinTexture(id < 0 ? defaultSkinTexture : defaultSelectedSkinTexture);
}

// A missing look is skipped, so the skin keeps the picture it has instead of going blank.
void ListItemRenderer::showSkinTexture(const platform::TexturePtr& texture) {
  if (defaultSkin && texture) defaultSkin->setTexture(texture);
}

}  // namespace game
