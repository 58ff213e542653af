/*
 * Keeps an ordered list of shared child handles, where list order is drawing order, and runs tree
 * changes, bounds, hit tests, drawing and broadcasts over it. Tree changes raise events whose
 * listeners may change the tree again, so the add and remove paths check parent and position anew
 * after each dispatch. Drawing goes from render() to renderChildren(), which first looks for
 * opaque covers and then draws only children that can show. Two flags link one frame to the next:
 * coverInside_ and hiderInside_ say whether those searches are worth doing, and the walk itself
 * refreshes them. Broadcasts first collect the listening objects, then send each its own event.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/display/DrawInline.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Stage.h"
#include "platform/render/RenderSupport.h"

namespace platform {

namespace {

// Parents come before their children in the list, so an ancestor hears the event before its
// descendants.
void collectSubtree(const DisplayObjectPtr& o, std::vector<DisplayObjectPtr>& out) {
  out.push_back(o);
  if (auto* c = o->asContainer())
    for (const auto& ch : c->children()) collectSubtree(ch, out);
}

// Raises a non-bubbling event on the object and every descendant (the list is fixed first).
void broadcastSubtree(const DisplayObjectPtr& o, const char* type) {
  // The handles keep every object alive until its turn, even if an earlier listener drops it from
  // the tree. Such an object still gets the event.
  std::vector<DisplayObjectPtr> all;
  collectSubtree(o, all);
  const std::string name(type);
  for (auto& obj : all) obj->dispatchEventWith(name);
}

}  // namespace

// The render walk casts a child to this class on the strength of this flag alone, so nothing but a
// container may set it.
DisplayObjectContainer::DisplayObjectContainer() { isContainer_ = true; }

DisplayObjectContainer::~DisplayObjectContainer() {
  // A child may outlive the container through another handle, so its plain back pointer has to be
  // cleared here.
  for (auto& c : children_)
    if (c) c->setParent(nullptr);
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
  // A child that is already here does not make the list longer, so its last place is one lower:
  // with 3 children it goes to index 2, not 3, which would be warned about and clamped.
  int index = numChildren() - (child && child->parent_ == this ? 1 : 0);
  return addChildAt(std::move(child), index);
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
  if (!child) {
    log::warn("display: addChild of nothing ignored");
    return nullptr;
  }
  if (child.get() == this) {
    log::error("display: an object cannot be added to itself");
    return child;
  }
  // A cycle would make every walk up the parent chain, such as root() or contains(), run for ever.
  if (auto* asContainer = child->asContainer(); asContainer && asContainer->contains(this)) {
    log::error("display: an object cannot be added to its own descendant");
    return child;
  }
  // Only the order changes here, so no added or removed events are raised.
  if (child->parent_ == this) {
    setChildIndex(child.get(), index);
    return child;
  }
  if (index < 0 || index > numChildren()) {
    log::warn("display: child index {} out of 0..{}; clamped", index, numChildren());
    index = std::clamp(index, 0, numChildren());
  }
  if (child->parent_) {
    // Removal raises events on the old parent, whose listeners may shrink this list too; the index
    // is therefore limited a second time before the insert. The local handle keeps the child alive
    // in between.
    child->parent_->removeChild(child.get());
    index = std::min(index, numChildren());
  }
  children_.insert(children_.begin() + index, child);
  // List and back pointer must both be in place before the events below, as listeners may look at
  // either. setParent() also adds the child's frame listener count to all ancestors.
  child->setParent(this);
  // Without the flag render() would take the plain walk and never search for hiders.
  if (auto* img = dynamic_cast<Image*>(child.get()); img && img->mayHide()) hiderInside_ = true;
  child->dispatchEventWith(DisplayEvents::ADDED, true);
  // A listener of the added event may have taken the child away again, in which case this
  // container must not announce it as on the stage.
  if (stage() && child->parent_ == this) broadcastSubtree(child, DisplayEvents::ADDED_TO_STAGE);
  return child;
}

// An object that is not a child is left untouched: nullptr comes back and it is not disposed
// either.
DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObject* child, bool dispose) {
  int i = getChildIndex(child);
  if (i < 0) return nullptr;
  return removeChildAt(i, dispose);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index, bool dispose) {
  if (index < 0 || index >= numChildren()) {
    log::warn("display: removeChildAt({}) out of 0..{}", index, numChildren() - 1);
    return nullptr;
  }
  // This copy keeps the child alive through the events, the erase and the return. Both events go
  // out while the child is still attached, so they can bubble through this container and listeners
  // can still reach the stage.
  DisplayObjectPtr child = children_[index];
  child->dispatchEventWith(DisplayEvents::REMOVED, true);
  if (stage()) broadcastSubtree(child, DisplayEvents::REMOVED_FROM_STAGE);
  // Listeners may have moved it already.
  auto it = std::find(children_.begin(), children_.end(), child);
  // The child is searched for again because the index may be stale. If it has already left, its
  // parent link belongs to someone else and is not cleared.
  if (it != children_.end()) {
    children_.erase(it);
    child->setParent(nullptr);
  }
  if (dispose) child->dispose();
  return child;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex, bool dispose) {
  // A negative or too large end means the last child. In an empty container the end becomes -1 and
  // the loop does not run.
  if (endIndex < 0 || endIndex >= numChildren()) endIndex = numChildren() - 1;
  if (beginIndex < 0) beginIndex = 0;
  // Later children slide down after each removal, so the same index is removed repeatedly: for
  // 1..3 of five children, index 1 goes three times and the old 0 and 4 stay. The size check stops
  // the loop when listeners have removed children themselves.
  for (int i = beginIndex; i <= endIndex && beginIndex < numChildren(); ++i) removeChildAt(beginIndex, dispose);
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
  int n = numChildren();
  // Negative indices count from the end: with 3 children, -1 gives index 2, while -4 becomes -1
  // and yields nullptr.
  if (index < 0) index += n;
  if (index < 0 || index >= n) return nullptr;
  return children_[index];
}

// Looks at direct children only; of several with the same name the lowest in drawing order wins.
DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
  int old = getChildIndex(child);
  if (old < 0) {
    log::warn("display: setChildIndex of an object that is not a child");
    return;
  }
  if (index < 0 || index >= numChildren()) {
    log::warn("display: child index {} out of 0..{}; clamped", index, numChildren() - 1);
    index = std::clamp(index, 0, numChildren() - 1);
  }
  if (old == index) return;
  // The erase may drop the list's handle as the last one, so a copy holds the object. The index is
  // the final place: moving A to 2 in A B C D gives B C A D.
  DisplayObjectPtr c = children_[old];
  children_.erase(children_.begin() + old);
  children_.insert(children_.begin() + index, c);
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
  int i = getChildIndex(a), j = getChildIndex(b);
  if (i < 0 || j < 0) {
    log::warn("display: swapChildren of an object that is not a child");
    return;
  }
  std::swap(children_[i], children_[j]);
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
  if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren()) {
    log::warn("display: swapChildrenAt({}, {}) out of range", a, b);
    return;
  }
  std::swap(children_[a], children_[b]);
}

void DisplayObjectContainer::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less) {
  // A stable sort keeps children that compare equal in their present order, so they do not change
  // places on screen from one sort to the next.
  std::stable_sort(children_.begin(), children_.end(),
                   [&](const DisplayObjectPtr& x, const DisplayObjectPtr& y) { return less(*x, *y); });
}

// An object counts as containing itself. The walk goes up from the object, so it costs the depth
// of the tree rather than its size.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
  for (const DisplayObject* o = object; o; o = o->parent())
    if (o == this) return true;
  return false;
}

Rectangle DisplayObjectContainer::boundsIn(const Matrix& toSpace) const {
  Rectangle r;
  bool any = false;
  for (const auto& c : children_) {
    // Each child is measured directly in the target space. Boxing the children locally and then
    // transforming that box would give a looser result under rotation.
    Rectangle b = c->boundsIn(c->transformationMatrix().then(toSpace));
    if (!any) {
      // The first child replaces the empty rectangle instead of joining it, otherwise the origin
      // would be drawn into the bounds.
      r = b;
      any = true;
    } else {
      double l = std::min(r.x, b.x), t = std::min(r.y, b.y);
      r = {l, t, std::max(r.right(), b.right()) - l, std::max(r.bottom(), b.bottom()) - t};
    }
  }
  if (!any) {
    // With no children the bounds are a zero-sized rectangle at the container's own origin.
    Point o = toSpace.transformPoint(0, 0);
    r = {o.x, o.y, 0, 0};
  }
  if (clipRect_) r = r.intersection(toSpace.transformRect(*clipRect_));
  return r;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
  if (!visible() || !touchable()) return nullptr;
  if (clipRect_ && !clipRect_->contains(local)) return nullptr;
  // The last child is drawn on top, so it is asked first. The container itself is never the
  // result: a point that meets no child falls through.
  for (int i = numChildren() - 1; i >= 0; --i) {
    DisplayObject* c = children_[i].get();
    Matrix inv = c->transformationMatrix();
    // A child with a zero scale has no inverse and cannot be hit.
    if (!inv.invert()) continue;
    if (DisplayObject* hit = c->hitTest(inv.transformPoint(local))) return hit;
  }
  return nullptr;
}

// Tells whether one opaque object in o's subtree fills the whole area by itself; two halves side
// by side do not count. The parent matrix must lead into the space the area is given in, and blend
// is what Auto inherits. Every doubtful case answers false, which only costs some drawing, whereas
// a wrong true would leave a hole.
bool DisplayObjectContainer::coversArea(DisplayObject& o, const Matrix& parent, BlendMode blend, const Rectangle& area,
                                        int depth) {
  if (o.walkCode_ == kWalkUnknown) o.classifyDraw();
  const uint8_t code = o.walkCode_;
  // A filter may change what is shown, and any alpha below 1 lets the layers beneath through, on a
  // container as well as on a picture.
  if (code == kWalkSkip || code == kWalkFilter || o.alpha() < 1) return false;
  const BlendMode b = o.blendMode() == BlendMode::Auto ? blend : o.blendMode();
  if (b != BlendMode::Normal && b != BlendMode::None) return false;
  const Matrix m = o.transformationMatrix().then(parent);
  auto contains = [&](const Rectangle& local) {
    if (m.b != 0 || m.c != 0) return false;  // turned: its corners leave gaps
    const Rectangle r = m.transformRect(local);
    return r.x <= area.x && r.y <= area.y && r.right() >= area.right() && r.bottom() >= area.bottom();
  };
  if (code == kWalkImage || code == kWalkQuad) {
    const auto& q = static_cast<const Quad&>(o);
    if (!q.mayCover()) return false;
    const auto rect = q.opaqueRect();
    return rect && contains(*rect);
  }
  auto* c = o.asContainer();
  // coverInside_ comes from the container's last walk, so subtrees without a possible cover are
  // not searched. The depth limit bounds the cost of the rest.
  if (!c || !c->coverInside_ || depth > 8) return false;
  // The clip cuts whatever the children draw, so it has to contain the area too.
  if (c->clipRect_ && !contains(*c->clipRect_)) return false;
  for (size_t i = c->children_.size(); i-- > 0;)
    if (coversArea(*c->children_[i], m, b, area, depth + 1)) return true;
  return false;
}

size_t DisplayObjectContainer::firstShown(const Matrix& parentMv, BlendMode parentBlend, const Rectangle& area) {
  // Searching from the top finds the highest cover, below which nothing needs drawing. Child 0 is
  // not tested, since a cover there would give 0 anyway.
  for (size_t i = children_.size(); i-- > 1;)
    if (coversArea(*children_[i], parentMv, parentBlend, area, 0)) return i;
  return 0;
}

// Collects the opaque rectangles of images that may hide lower siblings, in the space of parentMv.
// The walk runs from the top, so index[] never increases and index[0] is the highest hider;
// renderChildren() relies on that.
DisplayObjectContainer::Hiders DisplayObjectContainer::findHiders(const Matrix& parentMv, BlendMode parentBlend,
                                                                  size_t first) {
  Hiders h;
  for (size_t j = children_.size(); j-- > 0;) {
    DisplayObject& o = *children_[j];
    // The draw kind is tested rather than the walk code, because an invisible image has the code
    // for skipping but must still count for h.any.
    if (o.drawKind_ == kWalkUnknown) o.classifyDraw();
    if (o.drawKind_ != kWalkImage) continue;
    auto& img = static_cast<Image&>(o);
    if (!img.mayHide()) continue;
    h.any = true;  // the container keeps looking while it holds one, shown or not
    // An image can add up to four rectangles, so it is taken only while four places are free. At
    // or below first there is nothing left to hide.
    if (o.walkCode_ != kWalkImage || j <= first || h.count + 4 > Hiders::kMost || o.alpha() < 1) continue;
    const BlendMode b = o.blendMode() == BlendMode::Auto ? parentBlend : o.blendMode();
    if (b != BlendMode::Normal && b != BlendMode::None) continue;
    const Matrix m = o.transformationMatrix().then(parentMv);
    if (m.b != 0 || m.c != 0) continue;  // turned: its corners leave gaps
    Rectangle in[4];
    for (size_t k = 0, n = img.interiorRects(in); k < n; ++k) {
      h.rects[h.count] = m.transformRect(in[k]);
      h.index[h.count++] = j;
    }
  }
  return h;
}

// Judges child i against the hiders above it, one at a time. With a child of 100 by 100 at the
// origin, a pixel of 1 and a cover over its full width from y = 30 down, the strip is 100 by 31;
// its 3100 is below half of 10000, so only the strip is drawn. A cover starting at y = 60 leaves
// 6100, and the child is drawn whole. The caller may read keep only when the result is Strip.
DisplayObjectContainer::Hiders::Shown DisplayObjectContainer::Hiders::hide(size_t i, DisplayObject& child,
                                                                           const Matrix& parentMv, double pixel,
                                                                           Rectangle& keep) const {
  // A turned child is judged by its bounding box, which is never smaller than the child, so
  // nothing visible is taken for hidden.
  const Rectangle r = child.transformationMatrix().then(parentMv).transformRect(child.localBounds());
  Shown shown = Shown::Whole;
  double kept = r.width * r.height / 2;  // a strip only when it saves half the child's pixels
  for (size_t k = 0; k < count; ++k) {
    if (index[k] <= i) continue;
    const Rectangle& o = rects[k];
    const bool across = o.x <= r.x && o.right() >= r.right(), down = o.y <= r.y && o.bottom() >= r.bottom();
    if (across && down) return Shown::Hidden;
    // What shows beside the cover when it spans the child one way and reaches past one of its ends: a strip,
    // widened by a pixel onto the cover for the scissor's rounding.
    Rectangle strip;
    if (across && o.y <= r.y && o.bottom() > r.y)
      strip = {r.x, o.bottom() - pixel, r.width, r.bottom() - o.bottom() + pixel};
    else if (across && o.bottom() >= r.bottom() && o.y < r.bottom())
      strip = {r.x, r.y, r.width, o.y - r.y + pixel};
    else if (down && o.x <= r.x && o.right() > r.x)
      strip = {o.right() - pixel, r.y, r.right() - o.right() + pixel, r.height};
    else if (down && o.right() >= r.right() && o.x < r.right())
      strip = {r.x, r.y, o.x - r.x + pixel, r.height};
    else
      continue;
    // The smallest strip so far wins, but the loop goes on, as a later rectangle may still hide
    // the child completely.
    if (strip.width * strip.height < kept) {
      kept = strip.width * strip.height;
      keep = strip;
      shown = Shown::Strip;
    }
  }
  return shown;
}

void DisplayObjectContainer::render(RenderSupport& support, float parentAlpha) {
  float a = parentAlpha * static_cast<float>(alpha());
  bool clipped = false;
  if (clipRect_) {
    Rectangle r = support.modelViewMatrix().transformRect(*clipRect_);
    // A nested clip may only narrow the outer one, never show more than it.
    if (const Rectangle* outer = support.clipRect()) r = r.intersection(*outer);
    // This return comes before the push, so pushes and pops stay balanced.
    if (r.isEmpty()) return;  // nothing of it can show
    support.pushClipRect(r);
    clipped = true;
  }
  // Plain children wholly under the opaque interior of a later image (a card's frame under its head) are not
  // drawn either: only a container that holds such an image walks its children that way.
  if (hiderInside_ && a >= 1.f && children_.size() > 1) [[unlikely]]
    renderChildren<true>(support, a);
  else
    renderChildren<false>(support, a);
  if (clipped) support.popClipRect();
}

// Only ever switches the flag on; a hider walk sets it again from what it finds, so an outdated
// true costs no more than a search.
void DisplayObjectContainer::noteHider() { hiderInside_ = true; }

template <bool kHiders>
void DisplayObjectContainer::renderChildren(RenderSupport& support, float a) {
  // Every child's state is derived from these two values, so they are taken before the loop starts
  // setting states.
  const Matrix parentMv = support.modelViewMatrix();
  const BlendMode parentBlend = support.blendMode();
  // The count is read once, so the list must not change while the children are being drawn.
  const size_t n = children_.size();
  // Children under an opaque cover of everything that can show here are not drawn: a screen's background
  // hides the screens and layers below it.
  size_t first = 0;
  if (coverInside_ && a >= 1.f && n > 1)
    first = firstShown(parentMv, parentBlend, support.clipRect() ? *support.clipRect() : support.targetRegion());
  // Gathered anew from the children drawn now. Those below first are not asked, but the cover that
  // hides them is drawn and reports itself.
  bool coverInside = false;
  struct NoHiders {};
  [[maybe_unused]] std::conditional_t<kHiders, Hiders, NoHiders> hiders;
  [[maybe_unused]] size_t lastHider = 0;
  [[maybe_unused]] double pixel = 1;
  if constexpr (kHiders) {
    hiders = findHiders(parentMv, parentBlend, first);
    // Children at or above the highest hider have nothing over them that could hide them, so they
    // skip the test.
    lastHider = hiders.count ? hiders.index[0] : 0;
    // The size of a target pixel in drawing units, at least 1: a target scale of 0.5 gives 2, a
    // scale of 2 still gives 1.
    pixel = 1.0 / std::min(1.0, support.targetScale());
  }
  // Draws a child under a hider in full (false), not at all or only its strip beside the hider (true).
  [[maybe_unused]] auto underHider = [&](const auto& hs, size_t i, DisplayObject* c, uint8_t code) {
    Rectangle keep;
    const Hiders::Shown shown = hs.hide(i, *c, parentMv, pixel, keep);
    if (shown == Hiders::Shown::Whole) return false;
    if (shown == Hiders::Shown::Strip) {
      support.pushClipRect(keep);
      const BlendMode b = c->blendMode();
      support.setState(c->transformationMatrix().then(parentMv), b == BlendMode::Auto ? parentBlend : b);
      if (code == kWalkImage)
        static_cast<Image*>(c)->renderInline(support, a);
      else
        static_cast<Quad*>(c)->renderInline(support, a);
      support.popClipRect();
    }
    return true;
  };
  // One pushed state serves the whole loop: each child overwrites it with setState(), and a single
  // pop at the end restores the caller's.
  support.pushState(Matrix{});
  constexpr size_t kAhead = 4;
  for (size_t i = first; i < n; ++i) {
    DisplayObject* c = children_[i].get();
    // Children are scattered on the heap: ask for a later one's two drawing lines while this one is drawn.
    if (i + kAhead < n) {
      const char* next = reinterpret_cast<const char*>(&children_[i + kAhead]->transformDirty_);
      __builtin_prefetch(next);
      __builtin_prefetch(next + 64);
    }
    uint8_t code = c->walkCode_;
    if (code == kWalkImage) [[likely]] {
      if constexpr (kHiders)
        if (i < lastHider && underHider(hiders, i, c, code)) continue;
      BlendMode b = c->blendMode();
      support.setState(c->transformationMatrix().then(parentMv), b == BlendMode::Auto ? parentBlend : b);
      auto* img = static_cast<Image*>(c);
      // The mark is taken before the image adds its own quad, so that the cover noted below
      // applies to earlier drawing and not to the image itself.
      [[maybe_unused]] const size_t mark = support.quadMark();
      img->renderInline(support, a);
      coverInside |= img->mayCover();
      // A hider's largest opaque rectangle (its first) also hides what other layers drew before it.
      if constexpr (kHiders)
        for (size_t k = 0; k < hiders.count; ++k)
          if (hiders.index[k] == i) {
            support.noteCover(hiders.rects[k], mark);
            break;
          }
      continue;
    }
    if (code == kWalkSkip) continue;
    if (code == kWalkUnknown) {
      // Happens on a child's first draw. An image classified here has already passed the fast path
      // above, so the switch below needs a case for it as well.
      c->classifyDraw();
      code = c->walkCode_;
      if (code == kWalkSkip) continue;
    }
    // Only plain images and quads are tested; filtered objects, containers and subclasses with
    // their own render() are drawn regardless of hiders.
    if constexpr (kHiders)
      if (i < lastHider && (code == kWalkImage || code == kWalkQuad) && underHider(hiders, i, c, code)) continue;
    BlendMode b = c->blendMode();
    support.setState(c->transformationMatrix().then(parentMv), b == BlendMode::Auto ? parentBlend : b);
    switch (code) {
      case kWalkImage:
        static_cast<Image*>(c)->renderInline(support, a);
        coverInside |= static_cast<Image*>(c)->mayCover();
        break;
      case kWalkQuad:
        static_cast<Quad*>(c)->renderInline(support, a);
        coverInside |= static_cast<Quad*>(c)->mayCover();
        break;
      case kWalkFilter:
        c->filter()->renderObject(*c, support, a);
        break;
      default:
        c->render(support, a);
        // Read after the child's render(), which has just refreshed its flag, so news of a cover
        // deep in the tree climbs through all levels in one frame.
        if (c->isContainer_) coverInside |= static_cast<DisplayObjectContainer*>(c)->coverInside_;
    }
  }
  // Takes effect at the next render, here and in the parent's search for covers.
  coverInside_ = coverInside;
  if constexpr (kHiders) hiderInside_ = hiders.any;
  support.popState();
}

void DisplayObjectContainer::dispose() {
  // The children are disposed but stay in the list with their parent links intact.
  for (auto& c : children_) c->dispose();
  DisplayObject::dispose();
}

void DisplayObjectContainer::collectListeners(const std::string& type, std::vector<DisplayObjectPtr>& out) {
  if (type == DisplayEvents::ENTER_FRAME) {
    // The count covers the whole subtree, so zero ends the search at once. Other event types have
    // no such count and need the full walk.
    if (frameListenersInTree_) collectFrameListeners(out);
    return;
  }
  if (hasEventListener(type)) {
    // A container not held by a shared_ptr has no handle, so its own listeners are passed over
    // while its children are still searched.
    if (auto self = handle()) out.push_back(std::move(self));
  }
  for (auto& c : children_) {
    if (auto* cc = c->asContainer())
      cc->collectListeners(type, out);
    else if (c->hasEventListener(type))
      out.push_back(c);
  }
}

// The frame event's walk enters only the branches that hold one of its listeners.
void DisplayObjectContainer::collectFrameListeners(std::vector<DisplayObjectPtr>& out) {
  if (ownsFrameListener_) {
    if (auto self = handle()) out.push_back(std::move(self));
  }
  for (auto& c : children_) {
    if (!c->frameListenersInTree_) continue;
    if (auto* cc = c->asContainer())
      cc->collectFrameListeners(out);
    else
      out.push_back(c);
  }
}

void DisplayObjectContainer::broadcastEventWith(const std::string& type, std::any data) {
  std::vector<DisplayObjectPtr> targets;
  collectListeners(type, targets);
  for (auto& t : targets) {
    // Each target gets a fresh event, so stopping it on one object does not keep it from the
    // others.
    Event e(type, false, data);
    t->dispatchEvent(e);
  }
}

// Only the type and data of the given event are passed on. Targets receive copies, so stopping one
// of them does not show on the caller's event.
void DisplayObjectContainer::broadcastEvent(Event& event) {
  std::vector<DisplayObjectPtr> targets;
  collectListeners(event.type(), targets);
  for (auto& t : targets) {
    Event e(event.type(), false, event.data());
    t->dispatchEvent(e);
  }
}

}  // namespace platform
