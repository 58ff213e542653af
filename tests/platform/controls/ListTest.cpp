/*
 * Drives a list through code changes, simulated touches and frames, and checks its cells,
 * selection and scroll position. The fixture's list is 200 x 300 and its cells are 50 high unless
 * an int item gives another height, so row i normally starts at i * 50 and the expected numbers
 * can be worked out by hand. Counters in the cells tell reuse from creation and a needed redraw
 * from a wasted one. Many checks come after frame(), which applies pending layout; those made
 * without it require the change to take effect at once. Tiled layout, scroll container and scroll
 * text are tested with objects of their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "ControlsFixture.h"
#include "platform/controls/List.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/ScrollText.h"

namespace controls_test {
namespace {

using namespace platform;

// A cell that counts its draws; an int item is its height, anything else 50.
class Cell : public DefaultItemRenderer {
 public:
  // Shared by all cells and never lowered, so SetUp() sets it back to 0 for every test.
  static inline int created = 0;
  int commits = 0, selectDraws = 0;
  Cell() {
    ++created;
    setQuickHitAreaEnabled(true);
  }

 protected:
  void commitData() override {
    ++commits;
    DefaultItemRenderer::commitData();
  }
  void draw() override {
    // Counts a draw only when a selection change is among its reasons, so that data redraws do not
    // blur the number.
    if (isInvalid(INVALIDATION_FLAG_SELECTED)) ++selectDraws;
    DefaultItemRenderer::draw();
    const int* h = data().as<int>();
    // A width set from outside wins, which lets a layout stretch the cell; otherwise it is 100.
    // Items that hold no int give a null pointer here and get the height 50.
    setSizeInternal(hasExplicitWidth() ? explicitWidth() : 100, h ? *h : 50, false);
  }
};

// Two calls give equal texts in separate collections, so the tests can tell new data from an edit
// of the old.
std::shared_ptr<ListCollection> items(int n) {
  std::vector<DataItem> v;
  for (int i = 0; i < n; ++i) v.emplace_back("item" + std::to_string(i));
  return std::make_shared<ListCollection>(v);
}

class ListTest : public ControlsFixture {
 protected:
  void SetUp() override {
    // The base comes first because it provides the stage that the list is added to below.
    ControlsFixture::SetUp();
    Cell::created = 0;
    list = std::make_shared<List>();
    list->setItemRendererFactory([] { return std::make_shared<Cell>(); });
    list->setSize(200, 300);
    stage->addChild(list);
  }
  // The set is sorted, so its first element is the topmost shown row. Callers that dereference
  // begin() need at least one cell to exist.
  std::set<int> shownIndices() {
    std::set<int> s;
    for (auto& r : list->activeRenderers()) s.insert(r->index());
    return s;
  }
  // Gives null when the list has no cell for the index, as the cast passes null through.
  std::shared_ptr<Cell> cellAt(int i) { return std::dynamic_pointer_cast<Cell>(list->itemRendererAt(i)); }
  std::shared_ptr<List> list;
};

TEST_F(ListTest, OnlyCellsInViewExistAndTheyAreReusedWhileScrolling) {
  list->setDataProvider(items(100));
  frame();
  EXPECT_EQ(*shownIndices().begin(), 0);
  // Six rows fill the view exactly; the bound of 8 leaves room for partly shown or spare cells.
  EXPECT_LE(shownIndices().size(), 8u);  // 300 px of 50 px cells
  const int made = Cell::created;

  // The addresses are kept because an unchanged count alone would not show that these very cells
  // are on the new rows.
  std::set<const ItemRenderer*> before;
  for (auto& r : list->activeRenderers()) before.insert(r.get());
  list->setVerticalScrollPosition(2000);
  frame();
  // 2000 / 50 = 40 is the first row in view.
  EXPECT_EQ(*shownIndices().begin(), 40);
  EXPECT_EQ(Cell::created, made) << "the same cells show the new rows";
  for (auto& r : list->activeRenderers()) {
    EXPECT_TRUE(before.count(r.get()));
    EXPECT_EQ(r->data(), list->dataProvider()->getItemAt(r->index()));
  }
  EXPECT_EQ(list->maxVerticalScrollPosition(), 100 * 50 - 300);
}

TEST_F(ListTest, ChangedItemsStayInTheCellsOfTheirPlaces) {
  // Six rows of 50 fill the 300 px view, so every row has a cell to compare.
  auto data = items(6);
  list->setDataProvider(data);
  frame();
  std::vector<std::shared_ptr<Cell>> before;
  for (int i = 0; i < 6; ++i) before.push_back(cellAt(i));
  const int made = Cell::created;
  // The rows change in place: the item that was fifth is now second, the others behind the first are new.
  for (int i = 1; i < 6; ++i) data->setItemAt(DataItem(i == 1 ? std::string("item4") : "new" + std::to_string(i)), i);
  frame();
  EXPECT_EQ(Cell::created, made);
  EXPECT_EQ(cellAt(1), before[4]) << "the cell that shows an item keeps it";
  for (int i : {0, 2, 3, 5}) EXPECT_EQ(cellAt(i), before[i]) << "a changed item takes the cell of its place " << i;
  // The cell of row 4 followed its item to row 1, so the one it displaced there fills the place
  // left free.
  EXPECT_EQ(cellAt(4), before[1]);
  for (auto& c : before) EXPECT_EQ(c->parent(), before[0]->parent()) << "no cell left the list";
}

TEST_F(ListTest, ACellKeptAfterItsListIsGoneHasNoOwner) {
  list->setDataProvider(items(5));
  auto held = list->itemRendererAt(0);
  ASSERT_EQ(held->owner(), list.get());
  // The stage and the fixture both hold the list, so both must let go before it is destroyed;
  // `held` then keeps the cell alive on its own.
  stage->removeChild(list.get());
  list.reset();
  // The cell must not keep a pointer to the destroyed list.
  EXPECT_EQ(held->owner(), nullptr);
}

TEST_F(ListTest, WithoutVirtualLayoutEveryItemKeepsACell) {
  auto layout = std::make_shared<VerticalLayout>();
  // Six cells would fill the view; with virtual layout off all 30 are made.
  layout->setUseVirtualLayout(false);
  list->setLayout(layout);
  list->setDataProvider(items(30));
  frame();
  EXPECT_EQ(shownIndices().size(), 30u);
}

TEST_F(ListTest, DataIndexAndSelectionInvalidateOnlyOnRealChanges) {
  // The cell stands outside a list, so validate() is called by hand to run the pending draw.
  auto cell = std::make_shared<Cell>();
  auto row = std::make_shared<int>(7);
  cell->setData(DataItem(row));
  cell->validate();
  ASSERT_EQ(cell->commits, 1);

  cell->setData(DataItem(row));  // the same object
  cell->validate();
  EXPECT_EQ(cell->commits, 1);
  // Objects are compared by identity: the value is still 7, but the pointer is another.
  cell->setData(DataItem(std::make_shared<int>(7)));  // an equal but different object
  cell->validate();
  EXPECT_EQ(cell->commits, 2);
  // Texts are compared by value, so of the two settings of "a" the first commits and the second
  // does nothing.
  cell->setData(DataItem(std::string("a")));
  cell->validate();
  cell->setData(DataItem(std::string("a")));  // an equal text
  cell->validate();
  EXPECT_EQ(cell->commits, 3);

  cell->setIndex(4);  // a new index redraws the same data
  cell->validate();
  EXPECT_EQ(cell->commits, 4);
  cell->setIndex(4);
  cell->validate();
  EXPECT_EQ(cell->commits, 4);

  EventCounter changes;
  cell->addEventListener(DisplayEvents::CHANGE, changes.listener());
  // Earlier draws may already have counted a selection change, so the check below is relative to
  // this number.
  const int selectDraws = cell->selectDraws;
  cell->setIsSelected(true);
  // The repeated call changes nothing, so one event and one selection draw are expected for both.
  cell->setIsSelected(true);
  cell->validate();
  EXPECT_EQ(changes.count, 1);
  EXPECT_EQ(cell->selectDraws, selectDraws + 1);
  EXPECT_EQ(cell->commits, 4) << "selection alone does not commit data";
}

TEST_F(ListTest, SelectionFollowsTapsAndCode) {
  list->setDataProvider(items(20));
  frame();
  EventCounter changes;
  list->addEventListener(List::CHANGE, changes.listener());

  // Taps aim at the middle of a row: row 2 spans 100 to 150, and its middle is 125.
  touch->tap(50, 2 * 50 + 25);
  EXPECT_EQ(list->selectedIndex(), 2);
  EXPECT_TRUE(cellAt(2)->isSelected());
  touch->tap(50, 3 * 50 + 25);
  EXPECT_EQ(list->selectedIndex(), 3);
  EXPECT_FALSE(cellAt(2)->isSelected());
  touch->tap(50, 3 * 50 + 25);  // a tap on the picked cell toggles it off
  EXPECT_EQ(list->selectedIndex(), -1);
  // Selecting 2, moving to 3 and toggling off each raised one event.
  EXPECT_EQ(changes.count, 3);

  list->setSelectedIndex(5);
  EXPECT_EQ(changes.count, 4);
  EXPECT_TRUE(cellAt(5)->isSelected());
  list->setSelectedIndex(5);
  EXPECT_EQ(changes.count, 4);
  list->setSelectedIndex(99);  // out of range: logged, ignored
  EXPECT_EQ(list->selectedIndex(), 5);
  EXPECT_FALSE(warnings.empty());

  list->setAllowMultipleSelection(true);
  touch->tap(50, 25);
  touch->tap(50, 75);
  // Index 5 survives the switch to multiple selection, and the indices stand in the order they
  // were picked, not in row order.
  EXPECT_EQ(list->selectedIndices(), (std::vector<int>{5, 0, 1}));
  touch->tap(50, 25);
  EXPECT_EQ(list->selectedIndices(), (std::vector<int>{5, 1}));

  const int before = changes.count;
  list->setDataProvider(items(3));
  EXPECT_EQ(list->selectedIndex(), -1) << "new data clears the selection";
  // Two indices are cleared together, yet a single event is raised.
  EXPECT_EQ(changes.count, before + 1);
}

// A vetoed item keeps its state through taps and code, its cell shows the kept state, and every other item
// changes as asked; data edits clear the selection whatever the veto says.
TEST_F(ListTest, AVetoedCellKeepsItsSelection) {
  list->setAllowMultipleSelection(true);
  list->setDataProvider(items(20));
  frame();
  // The veto captures this set by reference, so the test can change the rule while the list is in
  // use.
  std::set<int> refusing = {2};
  // Returning true refuses the change. The bool is ignored, so selecting and deselecting are
  // refused alike.
  list->setSelectionVeto([&](int i, bool, const ItemRendererPtr&) { return refusing.count(i) > 0; });
  EventCounter changes;
  list->addEventListener(List::CHANGE, changes.listener());

  touch->tap(50, 2 * 50 + 25);
  EXPECT_TRUE(list->selectedIndices().empty());
  EXPECT_FALSE(cellAt(2)->isSelected()) << "the tap's flip is undone";
  EXPECT_EQ(changes.count, 0);
  // The refusal of 2 does not stop the rest of the request: 1 and 3 are still taken.
  list->setSelectedIndices({1, 2, 3});
  EXPECT_EQ(list->selectedIndices(), (std::vector<int>{1, 3}));
  // The veto is lifted just long enough to get 2 selected, then set again to test a refused
  // deselection.
  refusing = {};
  list->setSelectedIndices({2});
  refusing = {2};
  list->setSelectedIndices({});
  EXPECT_EQ(list->selectedIndices(), (std::vector<int>{2})) << "a refused deselection stays selected";
  EXPECT_TRUE(cellAt(2)->isSelected());
  list->setDataProvider(items(5));
  EXPECT_TRUE(list->selectedIndices().empty());
}

// A refill clears the selection like new data but stays where the list was scrolled, within the new content.
TEST_F(ListTest, ARefillKeepsTheScrollPosition) {
  list->setDataProvider(items(100));
  list->setSelectedIndex(4);
  frame();
  list->setVerticalScrollPosition(1000);
  frame();
  list->refill(items(100));
  frame();
  EXPECT_EQ(list->verticalScrollPosition(), 1000);
  EXPECT_EQ(list->selectedIndex(), -1);
  // 1000 / 50 = 20, so the refilled list shows the same rows as before.
  EXPECT_EQ(*shownIndices().begin(), 20);
  list->refill(items(10));
  frame();
  EXPECT_EQ(list->verticalScrollPosition(), 10 * 50 - 300) << "held within the shorter content";
  list->setDataProvider(items(100));
  // Checked without a frame: a new provider resets the position at once, unlike a refill.
  EXPECT_EQ(list->verticalScrollPosition(), 0);
}

TEST_F(ListTest, AListThatKeepsNoSelectionLeavesTappedCellsUnselected) {
  list->setDataProvider(items(5));
  list->setIsSelectable(false);
  frame();
  EventCounter changes;
  list->addEventListener(List::CHANGE, changes.listener());
  touch->tap(50, 25);
  // The tap must leave neither the list nor the cell selected; the cell is checked separately
  // because it carries its own flag.
  EXPECT_EQ(list->selectedIndex(), -1);
  EXPECT_FALSE(cellAt(0)->isSelected());
  // Code is held to the same rule as touch.
  list->setSelectedIndex(1);
  EXPECT_EQ(list->selectedIndex(), -1);
  EXPECT_EQ(changes.count, 0);
}

TEST_F(ListTest, CollectionEditsKeepTheSelectionOnItsItem) {
  auto data = items(10);
  list->setDataProvider(data);
  list->setSelectedIndex(3);
  EventCounter changes;
  list->addEventListener(List::CHANGE, changes.listener());

  // Inserting before the selection moves its index from 3 to 4. No event is raised, since the
  // selected item is still the same.
  data->addItemAt(DataItem("new"), 0);
  EXPECT_EQ(list->selectedIndex(), 4);
  EXPECT_EQ(*list->selectedItem().as<std::string>(), "item3");
  EXPECT_EQ(changes.count, 0);

  data->removeItemAt(0);
  EXPECT_EQ(list->selectedIndex(), 3);
  // Here the selected item itself goes away, so the selection is cleared and reported.
  data->removeItemAt(3);  // the selected item leaves
  EXPECT_EQ(list->selectedIndex(), -1);
  EXPECT_EQ(changes.count, 1);

  list->setSelectedIndex(2);
  data->setItems({DataItem("x"), DataItem("y"), DataItem("z")});
  // Index 2 still exists among the new items, but the item it stood for is gone.
  EXPECT_EQ(list->selectedIndex(), -1);

  frame();
  auto cell = cellAt(1);
  const int commits = cell->commits;
  // Setting equal data would be skipped; an update of the place commits again even though the item
  // is unchanged.
  data->updateItemAt(1);  // the same object, drawn again
  frame();
  EXPECT_EQ(cell->commits, commits + 1);
}

TEST_F(ListTest, ADragPastTheThresholdScrollsAndCancelsTheTap) {
  list->setDataProvider(items(100));
  frame();
  EventCounter starts, scrolls;
  list->addEventListener(Scroller::SCROLL_START, starts.listener());
  list->addEventListener(Scroller::SCROLL, scrolls.listener());

  // The finger goes up 250 px in 10 moves. The bounds below are loose, since the list need not
  // follow the part of the drag spent on reaching the threshold.
  touch->drag({50, 5 * 50 + 25}, {50, 25}, 10);
  EXPECT_EQ(list->selectedIndex(), -1) << "the press became a scroll";
  EXPECT_EQ(starts.count, 1);
  EXPECT_GT(scrolls.count, 5);
  EXPECT_GT(list->verticalScrollPosition(), 150);
  // Lets the throw run out, so that the position read next is at rest.
  touch->hold(4000);

  // Moves below 10 px stay a tap.
  const double at = list->verticalScrollPosition();
  // 100 to 91 is 9 px, just under the threshold, so the position must match exactly and the touch
  // selects a row.
  touch->drag({50, 100}, {50, 91}, 3);
  EXPECT_EQ(list->verticalScrollPosition(), at);
  EXPECT_NE(list->selectedIndex(), -1);
}

TEST_F(ListTest, AScrollStoppedByCodeOrReplacedDataRestoresThePosition) {
  list->setDataProvider(items(100));
  list->setVerticalScrollPosition(1000);
  frame();
  EXPECT_EQ(list->verticalScrollPosition(), 1000);
  EXPECT_EQ(*shownIndices().begin(), 20);

  const double saved = list->verticalScrollPosition();
  list->setDataProvider(items(100));  // new data starts at the top...
  EXPECT_EQ(list->verticalScrollPosition(), 0);
  list->setVerticalScrollPosition(saved);  // ...and the screen puts it back
  frame();
  EXPECT_EQ(list->verticalScrollPosition(), 1000);
  EXPECT_EQ(*shownIndices().begin(), 20);

  // The collection stays the same object, so the reset seen with a new provider does not happen.
  list->dataProvider()->setItems(items(100)->items());  // edited in place: the position stays
  frame();
  EXPECT_EQ(list->verticalScrollPosition(), 1000);

  list->setDataProvider(items(10));
  // Ten rows are 500 high in a view of 300, which leaves 200 to scroll.
  list->setVerticalScrollPosition(1000);  // more than the new content allows
  frame();
  EXPECT_EQ(list->verticalScrollPosition(), 200);
}

TEST_F(ListTest, ScrollToAnItemOrTheEndMakesItsCellAtOnce) {
  list->setDataProvider(items(100));
  // No frame is run in this test, so the position and the cell must be ready when the call
  // returns.
  list->scrollToDisplayIndex(50);
  EXPECT_EQ(list->verticalScrollPosition(), 2500);
  ASSERT_NE(list->itemRendererAt(50), nullptr);
  // A cell's y counts from the top of the content, not of the view: 50 * 50 = 2500.
  EXPECT_EQ(list->itemRendererAt(50)->y(), 2500);
  // Row 99 starts at 4950, but the furthest position is 5000 - 300 = 4700.
  list->scrollToDisplayIndex(99);  // as far as the content allows
  EXPECT_EQ(list->verticalScrollPosition(), 100 * 50 - 300);
  list->setVerticalScrollPosition(0);
  list->scrollToEnd();
  EXPECT_EQ(list->verticalScrollPosition(), 100 * 50 - 300);
  EXPECT_NE(list->itemRendererAt(99), nullptr);
}

TEST_F(ListTest, VariableCellSizesAreMeasured) {
  auto layout = std::make_shared<VerticalLayout>();
  layout->setHasVariableItemDimensions(true);
  layout->setGap(10);
  list->setLayout(layout);
  list->setDataProvider(std::make_shared<ListCollection>(std::vector<DataItem>{30, 60, 90}));
  frame();
  // Item 1 follows a cell of 30 and a gap of 10, so it starts at 40; item 2 follows at 40 + 60 +
  // 10 = 110.
  EXPECT_EQ(list->itemBounds(1).y, 40);
  EXPECT_EQ(list->itemBounds(2).y, 110);
  EXPECT_EQ(cellAt(2)->height(), 90);
}

// Cells taller than the first one at the end of a list: its end is where they all stand once measured, and the
// scroll to the end goes there, showing the last item whole at the bottom of the view.
TEST_F(ListTest, ScrollToTheEndOfCellsOfManyHeightsShowsTheLastOneWhole) {
  auto layout = std::make_shared<VerticalLayout>();
  layout->setHasVariableItemDimensions(true);
  list->setLayout(layout);
  std::vector<DataItem> heights;
  // Thirty cells of 20 come before ten of 90, so taking the first cell's height for all would put
  // the end at 40 * 20 - 300 = 500.
  for (int i = 0; i < 40; ++i) heights.emplace_back(i < 30 ? 20 : 90);
  list->setDataProvider(std::make_shared<ListCollection>(heights));
  frame();
  list->scrollToEnd();
  // 600 + 900 - 300 = 1200.
  const double end = 30 * 20 + 10 * 90 - 300;
  EXPECT_EQ(list->maxVerticalScrollPosition(), end);
  EXPECT_EQ(list->verticalScrollPosition(), end);
  ASSERT_NE(list->itemRendererAt(39), nullptr);
  // The last cell ends at 1500 in the content, which is 300 in the view, its bottom edge.
  EXPECT_EQ(list->itemBounds(39).bottom() - list->verticalScrollPosition(), 300);
}

// Places kept from the last layout where nothing before them changed: after each edit every place follows the one
// before it, a shown cell's place has its own height, the content ends at the last place, and the cells shown are
// those whose places meet the view.
TEST_F(ListTest, EditsMoveThePlacesAfterThemAndTheCellsInView) {
  auto layout = std::make_shared<VerticalLayout>();
  layout->setHasVariableItemDimensions(true);
  layout->setHorizontalAlign(LayoutAlign::Justify);
  list->setLayout(layout);
  std::vector<DataItem> heights;
  // The heights run from 20 to 80 in a cycle of seven, so neighbouring rows differ and a place
  // computed from the wrong row shows up.
  for (int i = 0; i < 200; ++i) heights.emplace_back(20 + i % 7 * 10);
  auto data = std::make_shared<ListCollection>(heights);
  list->setDataProvider(data);
  frame();
  // Kept by hand for the check of the content's end; the padding edit below must change it
  // together with the layout.
  double padBottom = 0;
  // The edits run in order on the same list, and each starts from what the last one left. Moving
  // or adding one changes the scroll position and rows that later edits meet.
  const std::vector<std::pair<const char*, std::function<void()>>> edits = {
      {"scrolled to the end", [&] { list->scrollToEnd(); }},
      {"a tall item added in view", [&] { data->addItemAt(200, data->length() - 3); }},
      {"an item removed in view", [&] { data->removeItemAt(data->length() - 5); }},
      {"an item replaced by a taller one", [&] { data->setItemAt(150, data->length() - 2); }},
      {"scrolled to the middle", [&] { list->setVerticalScrollPosition(2000); }},
      {"an item added above the view", [&] { data->addItemAt(90, 10); }},
      {"an item removed above the view", [&] { data->removeItemAt(3); }},
      // A layout's settings are made before its list shows; here its list is told.
      {"the gap widened",
       [&] {
         layout->setGap(7);
         list->invalidate(Control::INVALIDATION_FLAG_LAYOUT);
       }},
      {"the list narrowed", [&] { list->setWidth(150); }},
      {"the padding moved",
       [&] {
         layout->setPaddings(5, 0, 11, 3);
         padBottom = 11;
         list->invalidate(Control::INVALIDATION_FLAG_LAYOUT);
       }},
      {"scrolled to the top", [&] { list->setVerticalScrollPosition(0); }},
      {"the first item replaced", [&] { data->setItemAt(100, 0); }},
  };
  for (const auto& [what, edit] : edits) {
    SCOPED_TRACE(what);
    edit();
    frame();
    const int n = data->length();
    const double top = layout->paddingTop(), gap = layout->gap(), pos = list->verticalScrollPosition();
    // Worked out from the places alone, as an independent answer to which cells should exist.
    std::set<int> meeting;
    for (int i = 0; i < n; ++i) {
      const Rectangle r = list->itemBounds(i);
      // The first item starts after the top padding; every other one starts a gap below the bottom
      // of the item before it.
      ASSERT_EQ(r.y, i == 0 ? top : list->itemBounds(i - 1).bottom() + gap) << "item " << i;
      // The right padding is 0 throughout, so only the left one narrows the cells.
      ASSERT_EQ(r.width, list->width() - layout->paddingLeft()) << "item " << i;
      // The height is checked for rows with a cell, because a row that was never shown may not
      // have been measured.
      if (list->itemRendererAt(i)) {
        ASSERT_EQ(r.height, *data->getItemAt(i).as<int>()) << "item " << i;
      }
      // Both comparisons are strict: a row that merely touches the view's edge does not meet it
      // and must have no cell.
      if (r.y < pos + 300 && r.bottom() > pos) meeting.insert(i);
    }
    // The furthest position plus the view's 300 is the height of the content.
    EXPECT_EQ(list->maxVerticalScrollPosition() + 300, list->itemBounds(n - 1).bottom() + padBottom);
    EXPECT_EQ(shownIndices(), meeting);
  }
}

TEST_F(ListTest, AThrowDeceleratesOnTheAppClockAndStopsAtAHardEdge) {
  list->setDataProvider(items(100));
  list->setHasElasticEdges(false);
  frame();
  EventCounter completes;
  list->addEventListener(Scroller::SCROLL_COMPLETE, completes.listener());
  // The speed at release is what carries the list on, so the drag is short in time.
  touch->drag({50, 280}, {50, 80}, 4);  // 200 px in 4 frames
  const double released = list->verticalScrollPosition();
  frame();
  // The distance covered in the first frame after release; the next frame must cover less, but
  // still move.
  const double step1 = list->verticalScrollPosition() - released;
  frame();
  const double step2 = list->verticalScrollPosition() - released - step1;
  EXPECT_GT(step1, 0) << "the content keeps going";
  EXPECT_LT(step2, step1) << "and slows down";
  touch->hold(5000);
  EXPECT_EQ(completes.count, 1);
  const double rest = list->verticalScrollPosition();
  EXPECT_GT(rest, released + 200);
  // One more frame after the stop shows that no movement is left over.
  frame();
  EXPECT_EQ(list->verticalScrollPosition(), rest);

  // Thrown hard towards the end, it stops exactly there.
  for (int i = 0; i < 4; ++i) touch->drag({50, 290}, {50, 10}, 2);
  touch->hold(5000);
  EXPECT_EQ(list->verticalScrollPosition(), list->maxVerticalScrollPosition());
}

TEST_F(ListTest, ElasticEdgesGiveAndComeBack) {
  list->setDataProvider(items(100));
  frame();
  // The finger stays down, so the position is read while the content is pulled past its start.
  touch->drag({50, 20}, {50, 220}, 10, /*release=*/false);
  EXPECT_LT(list->verticalScrollPosition(), 0);
  EXPECT_GT(list->verticalScrollPosition(), -200) << "the edge gives less than the finger moved";
  // Holding still lets the finger's speed die away, so the release tests the spring back and not a
  // throw.
  touch->hold(500);  // held still
  touch->up(50, 220);
  touch->hold(1000);
  EXPECT_EQ(list->verticalScrollPosition(), 0);

  list->setHasElasticEdges(false);
  touch->drag({50, 20}, {50, 220}, 10, false);
  // With hard edges the same pull moves nothing, even while the finger is still down.
  EXPECT_EQ(list->verticalScrollPosition(), 0);
  touch->up(50, 220);
}

TEST_F(ListTest, PagingSnapsToTheNearestOrTheNextPage) {
  auto tiles = std::make_shared<TiledRowsLayout>();
  tiles->setPaging(LayoutPaging::Horizontal);
  list->setLayout(tiles);
  list->setSize(300, 200);
  list->setSnapToPages(true);
  // 100 x 50 cells: 3 columns by 4 rows a page, 30 items on 3 pages.
  list->setDataProvider(items(30));
  frame();
  EXPECT_EQ(list->horizontalPageCount(), 3);
  // A page holds 3 * 4 = 12 items, so item 12 is the first of the second page and starts one page
  // width across.
  EXPECT_EQ(list->itemBounds(12).x, 300);

  // A slow drag of 100 px falls back to the page it came from.
  touch->drag({250, 100}, {150, 100}, 20, false);
  // The pause takes the speed out of the drag. What counts then is the distance, and 100 is less
  // than half of the 300 px page.
  touch->hold(300);
  touch->up(150, 100);
  touch->hold(1000);
  EXPECT_EQ(list->horizontalScrollPosition(), 0);

  // A quick flick of 40 px moves on one page.
  touch->drag({250, 100}, {210, 100}, 2);
  touch->hold(1000);
  EXPECT_EQ(list->horizontalScrollPosition(), 300);
  EXPECT_EQ(list->horizontalPageIndex(), 1);

  list->scrollToPageIndex(2, -1, 0);
  EXPECT_EQ(list->horizontalScrollPosition(), 600);
}

TEST_F(ListTest, FixedScrollBarsTakeRoomOnlyWhenTheyShow) {
  list->setScrollBarDisplayMode(ScrollBarDisplayMode::Fixed);
  list->setVerticalScrollBarFactory([] {
    auto bar = std::make_shared<ScrollBar>();
    // The bar takes the thumb's 6 px plus 4 on either side, the 14 subtracted below.
    bar->setThumbSkin(box(6, 20));
    bar->setPaddings(4, 4, 4, 4);
    return bar;
  });
  // Three rows are 150 high in a view of 300.
  list->setDataProvider(items(3));  // fits: no bar
  frame();
  EXPECT_EQ(list->viewWidth(), 200);
  EXPECT_FALSE(list->verticalScrollBar()->visible());

  list->setDataProvider(items(50));
  frame();
  EXPECT_EQ(list->viewWidth(), 200 - 14);
  EXPECT_TRUE(list->verticalScrollBar()->visible());
  EXPECT_EQ(cellAt(0)->width(), 186) << "cells fill the narrower view";

  // Fifty rows still overflow the view, but with scrolling off there is neither a bar nor any
  // distance to scroll.
  list->setVerticalScrollPolicy(ScrollPolicy::Off);
  frame();
  EXPECT_FALSE(list->verticalScrollBar()->visible());
  EXPECT_EQ(list->maxVerticalScrollPosition(), 0);
}

// Four tiles take 4 * 40 + 3 * 10 = 190 of 200, so centred rows start at x 5, and the second row
// starts at 30 + 5 = 35.
TEST(TiledLayout, PlacesTilesInRowsColumnsAndPages) {
  struct Case {
    const char* name;
    bool rows;
    LayoutPaging paging;
    double viewW, viewH;
    int index;
    Rectangle expected;
  };
  // 7 items of 40 x 30, gaps 10 across and 5 down; rows centre their block of 4 tiles (190 of 200 px).
  const Case cases[] = {
      {"first row", true, LayoutPaging::None, 200, 100, 0, {5, 0, 40, 30}},
      {"second row", true, LayoutPaging::None, 200, 100, 4, {5, 35, 40, 30}},
      {"second page down", true, LayoutPaging::Vertical, 200, 60, 6, {105, 60, 40, 30}},
      {"second column", false, LayoutPaging::None, 200, 100, 3, {50, 0, 40, 30}},
      {"second page across", false, LayoutPaging::Horizontal, 100, 100, 6, {100, 0, 40, 30}},
  };
  // With paging, 60 px hold one row, since two need 65; item 6 is then third on the second page,
  // at x 5 + 2 * 50 = 105 and y 60. A 100 x 100 page of columns holds 2 by 3 tiles, so item 6
  // opens the next page at x 100.
  for (const Case& c : cases) {
    // Held as the common base, so that rows and columns get the same settings and the same call
    // below.
    std::shared_ptr<TiledLayout> l;
    if (c.rows)
      l = std::make_shared<TiledRowsLayout>();
    else
      l = std::make_shared<TiledColumnsLayout>();
    l->setGaps(10, 5);
    l->setHorizontalAlign(c.rows ? LayoutAlign::Center : LayoutAlign::Start);
    l->setPaging(c.paging);
    std::vector<Rectangle> out;
    l->layout(
        7,
        [](int) {
          return Point{40, 30};
        },
        c.viewW, c.viewH, out);
    const Rectangle& r = out[c.index];
    // Compared as a whole, so the actual numbers are streamed to make a failure readable.
    EXPECT_TRUE(r == c.expected) << c.name << ": " << r.x << "," << r.y << " " << r.width << "x" << r.height;
  }
}

TEST_F(ListTest, ScrollContainerMeasuresItsContentAndRaisesScroll) {
  auto sc = std::make_shared<ScrollContainer>();
  sc->setSize(960, 640);
  sc->setVerticalScrollPolicy(ScrollPolicy::Off);
  sc->setHasElasticEdges(false);
  sc->addContent(box(2000, 640));
  stage->addChild(sc);
  EventCounter scrolls;
  sc->addEventListener(Scroller::SCROLL, scrolls.listener());
  sc->setHorizontalScrollPosition(428);
  // Raised at once by the setter, before any frame.
  EXPECT_EQ(scrolls.count, 1);
  frame();
  // 2000 of content less 960 of view.
  EXPECT_EQ(sc->maxHorizontalScrollPosition(), 1040);
  // Scrolling moves the content the other way, hence the minus sign.
  EXPECT_EQ(sc->content()->x(), -428);

  touch->drag({500, 300}, {300, 300}, 10);
  touch->hold(3000);
  EXPECT_GT(sc->horizontalScrollPosition(), 428 + 150);
  EXPECT_EQ(sc->verticalScrollPosition(), 0);
  // 800 px back in 4 frames is far more than the way to the start, so the throw meets the edge.
  touch->drag({100, 300}, {900, 300}, 4);
  touch->hold(3000);
  EXPECT_EQ(sc->horizontalScrollPosition(), 0) << "no elastic edge: never past the start";

  sc->content()->getChildAt(0)->setWidth(3000);  // content grows without telling anyone
  // Nothing announces the new width, so the container has two frames to notice it and lay itself
  // out again. The limit becomes 3000 - 960 = 2040.
  frame();
  frame();
  EXPECT_EQ(sc->maxHorizontalScrollPosition(), 2040);
}

TEST_F(ListTest, ScrollTextWrapsAtTheViewAndScrollsDown) {
  auto st = std::make_shared<ScrollText>();
  st->setSize(200, 100);
  TextFormat f;
  f.size = 20;
  st->setTextFormat(f);
  std::string text;
  // Forty words are too long for one line of 200, so the text must wrap and grow past the 100 px
  // height.
  for (int i = 0; i < 40; ++i) text += "word ";
  st->setText(text);
  stage->addChild(st);
  frame();
  EXPECT_EQ(st->textField()->boxWidth(), 200);
  EXPECT_GT(st->maxVerticalScrollPosition(), 0);
  // The text wraps at the view's width, so nothing is left to scroll sideways.
  EXPECT_EQ(st->maxHorizontalScrollPosition(), 0);
}

}  // namespace
}  // namespace controls_test
