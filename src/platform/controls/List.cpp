/*
 * Shows a collection through cells placed by a ListLayout inside a scroller, reusing cells as
 * items come and go. Setters and collection events adjust the state kept per index (measured
 * sizes, selection, how far the old places hold) and invalidate. At validation refreshViewPort
 * lays the items out, finds those in view, binds cells to them through assignRenderers and
 * measures them, repeating while sizes change. Selection runs both ways: the list writes it into
 * cells under syncing_, and a cell's own CHANGE returns through onRendererChange. Since items are
 * known by index, an edit must shift measured_ and selected_ alike.
 */
#include "platform/controls/List.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Log.h"

namespace platform {

namespace {

// NaN marks an item not measured yet. It does not compare equal even to itself, so known() has to
// ask isnan.
const Point kUnknown{NAN, NAN};
bool known(const Point& p) { return !std::isnan(p.x); }

// At most this many spare cells are kept for reuse beyond what the view needs.
constexpr size_t kSpareCells = 8;
// Layout passes per validation while measured sizes keep changing.
constexpr int kMeasurePasses = 3;
// Scrolls to the end a list may take before the cells that come into view there are all measured.
constexpr int kEndPasses = 8;

}  // namespace

List::List() {
  auto vertical = std::make_shared<VerticalLayout>();
  vertical->setHorizontalAlign(LayoutAlign::Justify);
  layout_ = vertical;
  factory_ = [] { return std::make_shared<DefaultItemRenderer>(); };
}

List::~List() {
  // The collection is shared and can outlive the list, so its listeners go first.
  detachCollection();
  // Cells held elsewhere (a tutorial pointer, say) must not keep a way back to a list that is gone.
  for (auto& [i, r] : active_) {
    r->removeEventListener(DisplayEvents::CHANGE, Listener::bind(this, &List::onRendererChange));
    r->setOwner(nullptr);
  }
  for (auto& r : pool_) {
    r->removeEventListener(DisplayEvents::CHANGE, Listener::bind(this, &List::onRendererChange));
    r->setOwner(nullptr);
  }
}

void List::attachCollection() {
  if (!data_) return;
  data_->addEventListener(ListCollection::ADD_ITEM, Listener::bind(this, &List::onAdd));
  data_->addEventListener(ListCollection::REMOVE_ITEM, Listener::bind(this, &List::onRemove));
  data_->addEventListener(ListCollection::REPLACE_ITEM, Listener::bind(this, &List::onReplace));
  data_->addEventListener(ListCollection::RESET, Listener::bind(this, &List::onReset));
  data_->addEventListener(ListCollection::UPDATE_ITEM, Listener::bind(this, &List::onUpdate));
}

void List::detachCollection() {
  if (!data_) return;
  data_->removeEventListener(ListCollection::ADD_ITEM, Listener::bind(this, &List::onAdd));
  data_->removeEventListener(ListCollection::REMOVE_ITEM, Listener::bind(this, &List::onRemove));
  data_->removeEventListener(ListCollection::REPLACE_ITEM, Listener::bind(this, &List::onReplace));
  data_->removeEventListener(ListCollection::RESET, Listener::bind(this, &List::onReset));
  data_->removeEventListener(ListCollection::UPDATE_ITEM, Listener::bind(this, &List::onUpdate));
}

void List::setDataProvider(ListCollectionPtr data) {
  if (data == data_) return;
  // Must run while data_ still names the old collection.
  detachCollection();
  data_ = std::move(data);
  attachCollection();
  // Sizes are stored by index and say nothing about the new items; a placedFrom_ of 0 makes the
  // next layout place everything again.
  measured_.clear();
  placedFrom_ = 0;
  // Different data: start from the top with nothing selected.
  setHorizontalScrollPosition(0);
  setVerticalScrollPosition(0);
  // The veto is not asked, because the old indices mean nothing in the new data and cannot be
  // kept.
  changeSelection({}, true, false);
  invalidate(INVALIDATION_FLAG_DATA);
}

void List::refill(ListCollectionPtr data) {
  // Read before setDataProvider sends both positions to 0.
  const double h = horizontalScrollPosition(), v = verticalScrollPosition();
  setDataProvider(std::move(data));
  // Lays out the new items first, so the clamps below work with the new limits: a list at 500
  // whose new content scrolls only to 300 ends at 300.
  validate();
  setHorizontalScrollPosition(clampH(h));
  setVerticalScrollPosition(clampV(v));
  invalidate(INVALIDATION_FLAG_DATA);
}

void List::setItemRendererFactory(ItemRendererFactory factory) {
  if (!factory) {
    log::warn("controls: list cell factory missing; the default cell is used");
    factory = [] { return std::make_shared<DefaultItemRenderer>(); };
  }
  factory_ = std::move(factory);
  // Cells of the old kind go.
  for (auto& [i, r] : active_) releaseRenderer(r, true);
  active_.clear();
  for (auto& r : pool_) releaseRenderer(r, true);
  pool_.clear();
  // Another kind of cell may measure differently, so the sizes go along with the cells.
  measured_.clear();
  placedFrom_ = 0;
  invalidate(INVALIDATION_FLAG_DATA);
}

void List::setLayout(std::shared_ptr<ListLayout> layout) {
  if (!layout) {
    log::warn("controls: list layout missing; ignored");
    return;
  }
  layout_ = std::move(layout);
  // The cells can stay, but the layout decides whether it sets their width or height, so old
  // measurements no longer hold.
  measured_.clear();
  placedFrom_ = 0;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

// --- selection -----------------------------------------------------------------------------------------------

void List::setIsSelectable(bool on) {
  if (selectable_ == on) return;
  selectable_ = on;
  if (!on) changeSelection({}, true, false);
}

void List::setAllowMultipleSelection(bool on) {
  if (multiple_ == on) return;
  multiple_ = on;
  // Going back to single selection keeps the first index selected and drops the others without
  // asking the veto.
  if (!on && selected_.size() > 1) changeSelection({selected_.front()}, true, false);
}

bool List::isIndexSelected(int index) const {
  return std::find(selected_.begin(), selected_.end(), index) != selected_.end();
}

std::vector<int> List::allowed(std::vector<int> next) {
  if (!veto_) return next;
  // An item out of view has no cell, so the veto function has to cope with a null one.
  auto cellOf = [this](int i) {
    auto it = active_.find(i);
    return it == active_.end() ? nullptr : it->second;
  };
  std::vector<int> out;
  for (int i : selected_) {
    const bool stays = std::find(next.begin(), next.end(), i) != next.end();
    // The veto returns true to refuse. An index the request would drop is kept when its removal is
    // refused.
    if (stays || veto_(i, false, cellOf(i))) out.push_back(i);
  }
  for (int i : next)
    if (!isIndexSelected(i) && !veto_(i, true, cellOf(i))) out.push_back(i);
  // Keep the order asked for where it can.
  std::vector<int> ordered;
  // In a multiple selection of {1, 2}, asking for {2, 5} while the removal of 1 is refused gives
  // {2, 5, 1}: the requested order first, then what had to stay.
  for (int i : next)
    if (std::find(out.begin(), out.end(), i) != out.end()) ordered.push_back(i);
  for (int i : out)
    if (std::find(ordered.begin(), ordered.end(), i) == ordered.end()) ordered.push_back(i);
  return ordered;
}

void List::changeSelection(std::vector<int> next, bool notify, bool vetoed) {
  // The user's taps and the public selection setters may be vetoed; changes forced by new data or
  // settings pass false and go straight through.
  if (vetoed) next = allowed(std::move(next));
  if (next == selected_) {
    // A vetoed tap may have flipped its cell: show the kept state again.
    syncing_ = true;
    for (auto& [i, r] : active_) r->setIsSelected(isIndexSelected(i));
    syncing_ = false;
    return;
  }
  // Stored before the cells are updated, since isIndexSelected reads it. The list's own event goes
  // last, when list and cells agree.
  selected_ = std::move(next);
  syncing_ = true;
  for (auto& [i, r] : active_) r->setIsSelected(isIndexSelected(i));
  syncing_ = false;
  if (notify) dispatchEventWith(CHANGE);
}

void List::setSelectedIndex(int index) {
  const int n = data_ ? data_->length() : 0;
  // -1 is valid and clears the selection: a list of 5 items takes -1 to 4, and one without data
  // takes only -1.
  if (index < -1 || index >= n) {
    log::warn("controls: list selection {} out of -1..{}; ignored", index, n - 1);
    return;
  }
  if (!selectable_) return;
  changeSelection(index < 0 ? std::vector<int>{} : std::vector<int>{index}, true);
}

DataItem List::selectedItem() const {
  const int i = selectedIndex();
  return i >= 0 && data_ ? data_->getItemAt(i) : DataItem{};
}

void List::setSelectedItem(const DataItem& item) {
  // Without a collection the index is -1, so the call clears the selection.
  const int i = data_ ? data_->getItemIndex(item) : -1;
  setSelectedIndex(i);
}

void List::setSelectedIndices(std::vector<int> indices) {
  if (!selectable_) return;
  const int n = data_ ? data_->length() : 0;
  std::vector<int> next;
  for (int i : indices) {
    if (i < 0 || i >= n) {
      log::warn("controls: list selection {} out of 0..{}; ignored", i, n - 1);
      continue;
    }
    // Repeats are dropped and the order is kept: {3, 3, 1} becomes {3, 1}, and the single mode
    // below leaves {3}.
    if (std::find(next.begin(), next.end(), i) == next.end()) next.push_back(i);
  }
  if (!multiple_ && next.size() > 1) next.erase(next.begin() + 1, next.end());
  changeSelection(std::move(next), true);
}

std::vector<DataItem> List::selectedItems() const {
  std::vector<DataItem> out;
  if (!data_) return out;
  for (int i : selected_) out.push_back(data_->getItemAt(i));
  return out;
}

void List::onRendererChange(Event& e) {
  if (syncing_) return;
  auto* r = dynamic_cast<ItemRenderer*>(e.currentTarget());
  if (!r) return;
  const int n = data_ ? data_->length() : 0;
  // The cell has already flipped itself by now, so the steps below read its new state and either
  // adopt it or put it back.
  const int i = r->index();
  if (i < 0 || i >= n) return;
  if (!selectable_) {
    // Taps on the cells of a list that keeps no selection leave them unselected.
    syncing_ = true;
    r->setIsSelected(false);
    syncing_ = false;
    return;
  }
  std::vector<int> next = selected_;
  if (r->isSelected()) {
    if (!multiple_)
      next = {i};
    else if (!isIndexSelected(i))
      next.push_back(i);
  } else {
    next.erase(std::remove(next.begin(), next.end(), i), next.end());
  }
  // If the veto refuses, the result equals the old selection and changeSelection resets the tapped
  // cell.
  changeSelection(std::move(next), true);
}

// --- collection edits ----------------------------------------------------------------------------------------

void List::onAdd(Event& e) {
  const int* at = e.dataAs<int>();
  if (!at) return;
  // Keeps the sizes in line with the items: inserting at 2 into sizes a, b, c gives a, b, unknown,
  // c.
  if (*at <= static_cast<int>(measured_.size())) measured_.insert(measured_.begin() + *at, kUnknown);
  replaceFrom(*at);
  std::vector<int> next = selected_;
  for (int& i : next)
    if (i >= *at) ++i;
  // The same items stay selected; only their places moved.
  selected_ = next;
  invalidate(INVALIDATION_FLAG_DATA);
}

void List::onRemove(Event& e) {
  const int* at = e.dataAs<int>();
  if (!at) return;
  if (*at < static_cast<int>(measured_.size())) measured_.erase(measured_.begin() + *at);
  replaceFrom(*at);
  std::vector<int> next;
  bool lost = false;
  // Removing 2 from a selection of {1, 2, 4} leaves {1, 3} and raises CHANGE; from {1, 4} it also
  // leaves {1, 3}, but silently, as no selected item was lost.
  for (int i : selected_) {
    if (i == *at)
      lost = true;
    else
      next.push_back(i > *at ? i - 1 : i);
  }
  if (lost)
    changeSelection(std::move(next), true, false);
  else
    selected_ = std::move(next);
  invalidate(INVALIDATION_FLAG_DATA);
}

void List::onReplace(Event& e) {
  const int* at = e.dataAs<int>();
  if (!at) return;
  if (*at < static_cast<int>(measured_.size())) measured_[*at] = kUnknown;
  replaceFrom(*at);
  // A different item now stands in this place, so it does not inherit the selection; onUpdate,
  // where the item stays, leaves the selection alone.
  if (isIndexSelected(*at)) {
    std::vector<int> next = selected_;
    next.erase(std::remove(next.begin(), next.end(), *at), next.end());
    changeSelection(std::move(next), true, false);
  }
  invalidate(INVALIDATION_FLAG_DATA);
}

void List::onReset(Event&) {
  measured_.clear();
  placedFrom_ = 0;
  changeSelection({}, true, false);
  invalidate(INVALIDATION_FLAG_DATA);
}

void List::onUpdate(Event& e) {
  const int* at = e.dataAs<int>();
  if (!at) return;
  if (*at < static_cast<int>(measured_.size())) measured_[*at] = kUnknown;
  replaceFrom(*at);
  auto it = active_.find(*at);
  // The cell has to be invalidated directly: setData returns early when handed an item equal to
  // the one it has, and the changed contents would not be drawn.
  if (it != active_.end()) it->second->invalidate(INVALIDATION_FLAG_DATA);
  invalidate(INVALIDATION_FLAG_DATA);
}

// --- cells ---------------------------------------------------------------------------------------------------

ItemRendererPtr List::makeRenderer() {
  ItemRendererPtr r = factory_ ? factory_() : nullptr;
  if (!r) {
    log::error("controls: list cell factory built nothing; the default cell stands in");
    r = std::make_shared<DefaultItemRenderer>();
  }
  // Attached once when the cell is built and kept while it waits in the pool, so reuse needs no
  // new listener.
  r->addEventListener(DisplayEvents::CHANGE, Listener::bind(this, &List::onRendererChange));
  return r;
}

void List::releaseRenderer(const ItemRendererPtr& r, bool dispose) {
  if (!r) return;
  r->removeEventListener(DisplayEvents::CHANGE, Listener::bind(this, &List::onRendererChange));
  if (dispose) {
    // Clearing the owner lets a default cell stop listening to this list's scrolling, which
    // matters when something else still holds the cell.
    r->setOwner(nullptr);
    r->removeFromParent(true);
  }
}

// Gives each visible item a cell in order of least work: the cell already showing that item at
// that index, one showing the same item elsewhere, the one that last stood at that index, a
// leftover cell, and finally a new one. Scrolling from items 0-4 to 1-5 leaves four cells
// untouched and hands the cell of item 0 to item 5.
void List::assignRenderers(const std::vector<int>& visible) {
  std::vector<ItemRendererPtr> candidates;
  std::map<int, ItemRendererPtr> next;
  std::vector<int> open;
  for (int i : visible) {
    auto it = active_.find(i);
    if (it != active_.end() && it->second->data() == data_->items()[i]) {
      next[i] = it->second;
      // Taking kept cells out here leaves in active_ just those free for other items.
      active_.erase(it);
    } else {
      open.push_back(i);
    }
  }
  // Pooled cells first: the ones taken from the back are still on the list, so a changed item costs no
  // removal from the list and no adding back of another cell.
  for (auto& r : pool_) candidates.push_back(r);
  for (auto& [i, r] : active_) candidates.push_back(r);
  std::map<int, ItemRendererPtr> previous;
  // Keeps the remaining cells by their old index for the third round, while active_ stays empty
  // until the new map is complete.
  previous.swap(active_);
  pool_.clear();
  // A cell that shows the same item elsewhere keeps it (no redraw of its data).
  std::vector<int> still;
  for (int i : open) {
    auto it = std::find_if(candidates.begin(), candidates.end(),
                           [&](const ItemRendererPtr& r) { return r->data() == data_->items()[i]; });
    if (it != candidates.end()) {
      next[i] = *it;
      candidates.erase(it);
    } else {
      still.push_back(i);
    }
  }
  // A changed item goes to the cell that showed its place before, when no other item took that cell: rows
  // that update in place (a ranking) keep most of their texts, so their labels need no new layout.
  std::vector<int> homeless;
  for (int i : still) {
    auto before = previous.find(i);
    auto it =
        before == previous.end() ? candidates.end() : std::find(candidates.begin(), candidates.end(), before->second);
    if (it != candidates.end()) {
      next[i] = *it;
      candidates.erase(it);
    } else {
      homeless.push_back(i);
    }
  }
  for (int i : homeless) {
    if (!candidates.empty()) {
      next[i] = candidates.back();
      candidates.pop_back();
    } else {
      next[i] = makeRenderer();
    }
  }
  // With 5 items in view up to 8 spare cells are kept, with 20 up to 20; cells beyond that are
  // released for good.
  const size_t spare = std::max(kSpareCells, visible.size());
  for (auto& r : candidates) {
    if (pool_.size() < spare) {
      // A pooled cell leaves the tree but keeps its data, so it can still be matched when its item
      // returns.
      r->removeFromParent();
      pool_.push_back(r);
    } else {
      releaseRenderer(r, true);
    }
  }
  active_ = std::move(next);
}

void List::refreshViewPort(double viewW, double viewH, double& contentW, double& contentH) {
  const int n = data_ ? data_->length() : 0;
  if (static_cast<int>(measured_.size()) != n) {
    // Keeps one size slot per item, which the unchecked indexing below depends on.
    measured_.resize(n, kUnknown);
    placedFrom_ = 0;  // changed without a word: nothing placed can be trusted
  }
  auto& content = viewPort();
  const bool variable = layout_->hasVariableItemDimensions();

  // Binds one cell, sizes it, places it and records its measured size; returns true if that size
  // differs from the last one. Without a rectangle the cell is neither stretched nor moved, which
  // serves the first measurement.
  auto showCell = [&](int i, const ItemRendererPtr& r, const Rectangle* rect) -> bool {
    syncing_ = true;
    r->setOwner(this);
    r->setIndex(i);
    r->setData(data_->items()[i]);
    r->setIsSelected(isIndexSelected(i));
    syncing_ = false;
    if (r->parent() != content.get()) content->addChild(r);
    if (rect && layout_->setsItemWidth()) r->setWidth(rect->width);
    if (rect && layout_->setsItemHeight()) r->setHeight(rect->height);
    // The imposed width or height must be set before this, so the measured size reflects it, such
    // as text wrapped to the given width.
    r->validate();
    if (rect) r->setPosition(rect->x, rect->y);
    Point size{r->width(), r->height()};
    bool changed = !known(measured_[i]) || measured_[i].x != size.x || measured_[i].y != size.y;
    measured_[i] = size;
    if (changed) replaceFrom(i);
    return changed;
  };

  // Every item takes the first item's size unless sizes vary; that size must be known first.
  if (n > 0 && !known(measured_[0])) {
    // The first item needs a cell to be measured even if it is scrolled out of view. One already
    // showing that item is preferred, then a pooled one, then a new one.
    auto it = active_.find(0);
    if (it == active_.end()) {
      ItemRendererPtr r;
      for (auto jt = active_.begin(); jt != active_.end(); ++jt)
        if (jt->second->data() == data_->items()[0]) {
          r = jt->second;
          // The erase makes jt invalid, so the cell is copied out first and the loop left at once.
          active_.erase(jt);
          break;
        }
      if (!r && !pool_.empty()) {
        r = pool_.back();
        pool_.pop_back();
      }
      if (!r) r = makeRenderer();
      it = active_.emplace(0, r).first;
    }
    showCell(0, it->second, nullptr);
  }
  Point typical = n > 0 ? measured_[0] : Point{0, 0};
  // Captures typical by reference, so each pass sees its latest value. With variable sizes, an
  // item not measured yet counts as the size of the first.
  ListLayout::SizeOf sizeOf = [&](int i) { return variable && known(measured_[i]) ? measured_[i] : typical; };

  // A view dimension may be NaN, and a plain comparison would then call equal inputs different and
  // lay out everything each time.
  auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
  Point c{0, 0};
  // Showing cells can reveal new sizes, which move the places and so change what is in view; the
  // loop ends early once a pass changes nothing.
  for (int pass = 0; pass < kMeasurePasses; ++pass) {
    // The places laid out before, where nothing moved them; from the first item that changed, where the layout
    // places each item after the one before; else all of them again.
    const bool kept = placedLayout_ == layout_.get() && placedSettings_ == layout_->settings() &&
                      same(placedW_, viewW) && same(placedH_, viewH) && same(placedTypical_.x, typical.x) &&
                      same(placedTypical_.y, typical.y) && placedFrom_ > 0 &&
                      static_cast<int>(rects_.size()) >= placedFrom_;
    // For 100 unchanged items and a placedFrom_ of 100, the old places and content size are
    // reused. At 40 the layout is asked to continue from item 40, and if it returns no value, or
    // at 0, all items are placed again.
    std::optional<Point> from;
    if (kept && placedFrom_ >= n && static_cast<int>(rects_.size()) == n)
      c = placedContent_;
    else if (kept && (from = layout_->layoutFrom(placedFrom_, n, sizeOf, viewW, viewH, rects_)))
      c = *from;
    else
      c = layout_->layout(n, sizeOf, viewW, viewH, rects_);
    // Recorded before the cells are shown, so what showCell reports through replaceFrom is not
    // overwritten and reaches the next pass.
    placedFrom_ = n;
    placedLayout_ = layout_.get();
    placedSettings_ = layout_->settings();
    placedW_ = viewW;
    placedH_ = viewH;
    placedTypical_ = typical;
    placedContent_ = c;
    auto& visible = visible_;
    visible.clear();
    // With no virtual layout, or with a view size not known yet, every item counts as visible.
    const bool all = !layout_->useVirtualLayout() || std::isnan(viewW) || std::isnan(viewH);
    const Rectangle view{horizontalScrollPosition(), verticalScrollPosition(), viewW, viewH};
    // Touching the view's edge is not in view; an item without size is, where it stands.
    auto meets = [](double lo, double len, double viewLo, double viewLen) {
      // For a view from 100 to 300, an item from 50 to 100 is out, while an item of no length at
      // 100 is in thanks to the tiny minimum.
      return lo < viewLo + viewLen && lo + std::max(len, 1e-9) > viewLo;
    };
    const int axis = all ? -1 : layout_->orderedAxis();
    // A negative axis means the places follow no order, so each item has to be tested.
    if (axis < 0) {
      for (int i = 0; i < n; ++i) {
        const Rectangle& r = rects_[i];
        if (all || (meets(r.x, r.width, view.x, view.width) && meets(r.y, r.height, view.y, view.height)))
          visible.push_back(i);
      }
    } else {
      // Places follow each other along the axis, their far ends too: the first one that reaches into the view
      // is found by halves, and the look stops at the first one past it.
      const bool down = axis == 1;
      auto lo = [&](int i) { return down ? rects_[i].y : rects_[i].x; };
      auto len = [&](int i) { return down ? rects_[i].height : rects_[i].width; };
      const double viewLo = down ? view.y : view.x, viewLen = down ? view.height : view.width;
      int first = 0, last = n;
      // Items before first end at or above the view's start. With 100 rows of height 50 and a view
      // from 1000 to 1200, row 19 ends exactly at 1000, so first becomes 20 and the loop below
      // stops at row 24.
      while (first < last) {
        const int mid = first + (last - first) / 2;
        if (lo(mid) + std::max(len(mid), 1e-9) > viewLo)
          last = mid;
        else
          first = mid + 1;
      }
      for (int i = first; i < n && lo(i) < viewLo + viewLen; ++i) {
        const Rectangle& r = rects_[i];
        // The order covers one axis only, so the other one still has to be tested here.
        if (meets(r.x, r.width, view.x, view.width) && meets(r.y, r.height, view.y, view.height)) visible.push_back(i);
      }
    }
    assignRenderers(visible);
    bool changed = false;
    // The compound assignment does not short-circuit, so the remaining cells are shown even after
    // one has changed.
    for (auto& [i, r] : active_) changed |= showCell(i, r, &rects_[i]);
    // Item 0 may have a new size now that the layout has set its width or height, and the next
    // pass estimates from it.
    typical = n > 0 ? measured_[0] : Point{0, 0};
    if (!changed) break;
  }
  contentW = c.x;
  contentH = c.y;
}

ItemRendererPtr List::itemRendererAt(int index) {
  // Brings cells in line with pending edits and scrolling first; the result is null for an item
  // that has no cell in view.
  validate();
  auto it = active_.find(index);
  return it == active_.end() ? nullptr : it->second;
}

ItemRendererPtr List::itemToItemRenderer(const DataItem& item) {
  const int i = data_ ? data_->getItemIndex(item) : -1;
  return i < 0 ? nullptr : itemRendererAt(i);
}

std::vector<ItemRendererPtr> List::activeRenderers() const {
  std::vector<ItemRendererPtr> out;
  for (auto& [i, r] : active_) out.push_back(r);
  return out;
}

Rectangle List::itemBounds(int index) const {
  // Reads the places of the last layout without validating, so an edit shows here only after the
  // next validation; an index outside them gives an empty rectangle.
  if (index < 0 || index >= static_cast<int>(rects_.size())) return {};
  return rects_[index];
}

void List::scrollToDisplayIndex(int index, double seconds) {
  validate();
  const int n = data_ ? data_->length() : 0;
  if (index < 0 || index >= n || index >= static_cast<int>(rects_.size())) {
    log::warn("controls: scroll to item {} out of 0..{}", index, n - 1);
    return;
  }
  Point p = layout_->scrollPositionFor(index, rects_);
  scrollToPosition(canScrollH() ? clampH(p.x) : NAN, canScrollV() ? clampV(p.y) : NAN, seconds);
  // After an immediate jump the cells at the new place exist when the call returns; an animated
  // scroll leaves that to later validations.
  if (!(seconds > 0)) validate();
}

void List::scrollToEnd(double seconds) {
  validate();
  // An animated scroll heads for the end as it is known now and does not follow it if it moves.
  if (seconds > 0) {
    scrollToPosition(maxHorizontalScrollPosition(), maxVerticalScrollPosition(), seconds);
    return;
  }
  // Cells that come into view at the end are measured there, and their sizes move the end: go on until it stays.
  for (int pass = 0; pass < kEndPasses; ++pass) {
    // If the end is taken to be 3600 and the cells there prove taller, it may move to 3750; the
    // second pass scrolls there, finds it unchanged and stops. The pass limit ends the loop if
    // sizes never settle.
    const double h = maxHorizontalScrollPosition(), v = maxVerticalScrollPosition();
    scrollToPosition(h, v, 0);
    validate();
    if (maxHorizontalScrollPosition() == h && maxVerticalScrollPosition() == v) break;
  }
}

void List::dispose() {
  // Unhooked first, so no collection event reaches the list while its cells are being released.
  detachCollection();
  for (auto& [i, r] : active_) releaseRenderer(r, true);
  active_.clear();
  for (auto& r : pool_) releaseRenderer(r, true);
  pool_.clear();
  // Comes last because the cells sit in the scroller's view port and are taken out of it above.
  Scroller::dispose();
}

}  // namespace platform
