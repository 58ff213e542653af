#pragma once
// A scrolling list of cells over a ListCollection, laid out by a ListLayout (vertical by default; horizontal,
// tiled rows or columns, with or without paging). Cells come from the item-renderer factory and are recycled
// as the view scrolls (unless the layout's useVirtualLayout is off, when every item keeps a cell).
//
// Selection: single (selectedIndex) or multiple (selectedIndices); "change" whenever it changes, from a cell's
// tap or from code. A new collection clears it (and scrolls back to the start); edits of the collection keep it
// in step (removed items leave it, later items shift) and keep the scroll position.
// A selection veto lets a cell refuse a change of its own selection (a press that served the cell's tip, say);
// refill() swaps the data as a new collection does but keeps the scroll position, for lists rebuilt in place.
//   auto list = std::make_shared<List>();
//   list->setItemRendererFactory([] { return std::make_shared<MailCell>(); });
//   list->setDataProvider(std::make_shared<ListCollection>(rows));
//   list->setSize(400, 500);  list->addEventListener(List::CHANGE, ...);
//   list->setVerticalScrollPosition(saved);   // restore after replacing the data
//   list->scrollToDisplayIndex(12);  list->itemRendererAt(12);
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/controls/ItemRenderer.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ListLayout.h"
#include "platform/controls/Scroller.h"

namespace platform {

class List : public Scroller {
 public:
  static constexpr const char* CHANGE = "change";
  using ItemRendererFactory = std::function<ItemRendererPtr()>;
  // True refuses: the item keeps its state. The cell is null for an item that has none in view.
  using SelectionVeto = std::function<bool(int index, bool selected, const ItemRendererPtr& cell)>;

  List();
  ~List() override;

  const ListCollectionPtr& dataProvider() const { return data_; }
  void setDataProvider(ListCollectionPtr data);
  void setItemRendererFactory(ItemRendererFactory factory);
  // New data with nothing selected, the scroll position kept (held within the new content).
  void refill(ListCollectionPtr data);
  // Asked for every item whose selection a tap or code would change; none: every change passes.
  void setSelectionVeto(SelectionVeto veto) { veto_ = std::move(veto); }
  const std::shared_ptr<ListLayout>& layout() const { return layout_; }
  void setLayout(std::shared_ptr<ListLayout> layout);

  bool isSelectable() const { return selectable_; }
  void setIsSelectable(bool on);
  bool allowMultipleSelection() const { return multiple_; }
  void setAllowMultipleSelection(bool on);
  // -1: nothing. Out-of-range values are logged and ignored.
  int selectedIndex() const { return selected_.empty() ? -1 : selected_.front(); }
  void setSelectedIndex(int index);
  DataItem selectedItem() const;
  void setSelectedItem(const DataItem& item);
  const std::vector<int>& selectedIndices() const { return selected_; }
  void setSelectedIndices(std::vector<int> indices);
  std::vector<DataItem> selectedItems() const;

  // Scrolls so that the item stands at the start of the view (as far as the content allows).
  void scrollToDisplayIndex(int index, double seconds = 0);
  // The bottom (or right) end of the content.
  void scrollToEnd(double seconds = 0);
  // The cell showing an item now, after validating; nullptr when it has none (out of view).
  ItemRendererPtr itemRendererAt(int index);
  ItemRendererPtr itemToItemRenderer(const DataItem& item);
  // The cells in use, in item order.
  std::vector<ItemRendererPtr> activeRenderers() const;
  // Where the layout put an item at the last validation (content coordinates).
  Rectangle itemBounds(int index) const;

  void dispose() override;

 protected:
  void refreshViewPort(double viewW, double viewH, double& contentW, double& contentH) override;

 private:
  void attachCollection();
  void detachCollection();
  void onAdd(Event& e);
  void onRemove(Event& e);
  void onReplace(Event& e);
  void onReset(Event& e);
  void onUpdate(Event& e);
  void onRendererChange(Event& e);
  // Data edits pass vetoed = false: items that left or changed cannot keep a state.
  void changeSelection(std::vector<int> next, bool notify, bool vetoed = true);
  // next with every vetoed change undone.
  std::vector<int> allowed(std::vector<int> next);
  bool isIndexSelected(int index) const;
  ItemRendererPtr makeRenderer();
  void releaseRenderer(const ItemRendererPtr& r, bool dispose);
  void assignRenderers(const std::vector<int>& visible);

  ListCollectionPtr data_;
  ItemRendererFactory factory_;
  std::shared_ptr<ListLayout> layout_;
  bool selectable_ = true, multiple_ = false;
  std::vector<int> selected_;
  std::map<int, ItemRendererPtr> active_;
  std::vector<ItemRendererPtr> pool_;
  std::vector<Point> measured_;  // NaN until a cell has shown the item
  std::vector<Rectangle> rects_;
  // What rects_ was placed for: the items before placedFrom_ still stand there while the layout, its settings, the
  // view's size and the size unmeasured items take are the same (an item added, removed, replaced or measured
  // anew moves placedFrom_ back to it).
  int placedFrom_ = 0;
  const ListLayout* placedLayout_ = nullptr;
  uint64_t placedSettings_ = 0;
  double placedW_ = 0, placedH_ = 0;
  Point placedTypical_{0, 0}, placedContent_{0, 0};
  void replaceFrom(int index) { placedFrom_ = std::min(placedFrom_, std::max(index, 0)); }
  // Scratch of a view-port refresh, kept so that a frame allocates nothing for it.
  std::vector<int> visible_;
  bool syncing_ = false;
  SelectionVeto veto_;
};

using ListPtr = std::shared_ptr<List>;

}  // namespace platform
