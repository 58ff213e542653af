/*
 * Keeps a row of toggle buttons in step with a collection and holds the selected index. Data
 * changes only invalidate; draw() then calls rebuildTabs(), which matches the buttons to the
 * items, refills the toggle group and corrects the index. Taps come back through the group's
 * change event, and ignoreGroup_ mutes that event while the bar itself alters the group. After the
 * rebuild, draw() sizes and places the tabs and raises CHANGE last.
 */
#include "platform/controls/TabBar.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

TabBar::TabBar() : group_(std::make_shared<ToggleGroup>()) {
  factory_ = [] { return std::make_shared<ToggleButton>(); };
  group_->addEventListener(ToggleGroup::CHANGE, Listener::bind(this, &TabBar::onGroupChange));
}

TabBar::~TabBar() {
  // The group and the collection are shared objects that may outlive the bar, so the listeners
  // bound to it are taken off here.
  group_->removeEventListener(ToggleGroup::CHANGE, Listener::bind(this, &TabBar::onGroupChange));
  if (data_) data_->removeEventListener(ListCollection::CHANGE, Listener::bind(this, &TabBar::onCollectionChange));
}

void TabBar::setDataProvider(ListCollectionPtr data) {
  if (data == data_) return;
  if (data_) data_->removeEventListener(ListCollection::CHANGE, Listener::bind(this, &TabBar::onCollectionChange));
  data_ = std::move(data);
  if (data_) data_->addEventListener(ListCollection::CHANGE, Listener::bind(this, &TabBar::onCollectionChange));
  invalidate(INVALIDATION_FLAG_DATA);
}

void TabBar::onCollectionChange(Event&) { invalidate(INVALIDATION_FLAG_DATA); }

void TabBar::setTabFactory(TabFactory factory) {
  if (!factory) {
    log::warn("controls: tab factory missing; ignored");
    return;
  }
  factory_ = std::move(factory);
  // Existing tabs came from the previous factory. rebuildTabs() reuses what it finds, so the list
  // is emptied to have them all built anew.
  for (auto& t : tabs_) t->removeFromParent(true);
  tabs_.clear();
  invalidate(INVALIDATION_FLAG_DATA);
}

void TabBar::setTabInitializer(TabInitializer init) {
  initializer_ = std::move(init);
  invalidate(INVALIDATION_FLAG_DATA);
}

void TabBar::setDirection(Direction d) {
  direction_ = d;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void TabBar::setGap(double g) {
  gap_ = g;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void TabBar::setDistributeTabSizes(bool on) {
  distribute_ = on;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void TabBar::setSelectedIndex(int index) {
  if (!built_) {
    // Kept for the first layout, which reports it.
    if (index < -1) {
      log::warn("controls: tab index {} ignored", index);
      return;
    }
    selectedIndex_ = index;
    return;
  }
  const int n = numTabs();
  // With tabs present an index is required, so -1 passes only when the bar is empty.
  if (index < -1 || index >= n || (index < 0 && n > 0)) {
    log::warn("controls: tab index {} out of 0..{}; ignored", index, n - 1);
    return;
  }
  if (index == selectedIndex_) return;
  selectedIndex_ = index;
  // Mutes onGroupChange(), so this change is reported once, by the dispatch below.
  ignoreGroup_ = true;
  if (index >= 0) group_->setSelectedIndex(index);
  ignoreGroup_ = false;
  dispatchEventWith(CHANGE);
}

DataItem TabBar::selectedItem() const {
  // Checked against the collection rather than the tabs, because items may have been removed since
  // the last rebuild.
  if (!data_ || selectedIndex_ < 0 || selectedIndex_ >= data_->length()) return {};
  return data_->items()[selectedIndex_];
}

std::shared_ptr<ToggleButton> TabBar::tabAt(int index) {
  // Runs a pending layout first, so the tabs match the current data.
  validate();
  if (index < 0 || index >= numTabs()) return nullptr;
  return tabs_[index];
}

void TabBar::onGroupChange(Event&) {
  if (ignoreGroup_) return;
  const int i = group_->selectedIndex();
  if (i == selectedIndex_ || i < 0) return;
  selectedIndex_ = i;
  dispatchEventWith(CHANGE);
}

void TabBar::clampSelection() {
  // For 3 tabs, index 5 becomes 2 and -1 becomes 0; with no tabs the result is -1.
  const int n = numTabs();
  if (n == 0)
    selectedIndex_ = -1;
  else if (selectedIndex_ >= n)
    selectedIndex_ = n - 1;
  else if (selectedIndex_ < 0)
    selectedIndex_ = 0;
}

void TabBar::rebuildTabs() {
  const int n = data_ ? data_->length() : 0;
  ignoreGroup_ = true;
  // The group is emptied before tabs are added or dropped and refilled in order below, so its
  // indices equal those of tabs_.
  group_->removeAllItems();
  while (numTabs() > n) {
    tabs_.back()->removeFromParent(true);
    tabs_.pop_back();
  }
  while (numTabs() < n) {
    auto tab = factory_();
    if (!tab) {
      log::error("controls: tab factory built nothing; a plain tab stands in");
      tab = std::make_shared<ToggleButton>();
    }
    tab->addStyleName(TAB_STYLE_NAME);
    tab->setQuickHitAreaEnabled(true);  // a tab takes touches anywhere in its rectangle
    addChild(tab);
    tabs_.push_back(tab);
  }
  for (int i = 0; i < n; ++i) {
    auto& tab = tabs_[i];
    const DataItem& item = data_->items()[i];
    if (const Item* rec = item.as<Item>()) {
      tab->setLabel(rec->label);
      tab->setDefaultIcon(rec->defaultIcon);
      tab->setDownIcon(rec->downIcon);
      tab->setDefaultSelectedIcon(rec->defaultSelectedIcon);
      tab->setIsEnabled(rec->isEnabled);
    } else {
      tab->setLabel(item.toText());
      tab->setIsEnabled(true);
    }
    // Runs after the label and enabled state are set, so the initializer can override them. Reused
    // tabs pass through here on every rebuild too.
    if (initializer_) initializer_(*tab, item);
  }
  // Selection is not required while the group is refilled; the requirement returns once the
  // corrected index is set, and only if there are tabs.
  group_->setIsSelectionRequired(false);
  for (auto& t : tabs_) group_->addItem(t);
  clampSelection();
  group_->setSelectedIndex(selectedIndex_);
  group_->setIsSelectionRequired(n > 0);
  ignoreGroup_ = false;
}

void TabBar::draw() {
  const bool firstLayout = !built_;
  bool reported = false;
  if (firstLayout || isInvalid(INVALIDATION_FLAG_DATA)) {
    const int before = selectedIndex_;
    rebuildTabs();
    built_ = true;
    // The first layout reports any selection; later ones report only an index the rebuild had to
    // move. If the last of 3 tabs is selected and the data shrinks to 2 items, the index goes from
    // 2 to 1 and is reported.
    reported = firstLayout ? selectedIndex_ >= 0 : selectedIndex_ != before;
  }
  const int n = numTabs();
  const bool horizontal = direction_ == Direction::Horizontal;
  double along = 0, across = 0;
  for (auto& t : tabs_) {
    // A tab's size is read only after it has been validated.
    t->validate();
    along += horizontal ? t->width() : t->height();
    across = std::max(across, horizontal ? t->height() : t->width());
  }
  along += n > 1 ? gap_ * (n - 1) : 0;
  const bool explicitAlong = horizontal ? hasExplicitWidth() : hasExplicitHeight();
  const bool explicitAcross = horizontal ? hasExplicitHeight() : hasExplicitWidth();
  if (explicitAcross) across = horizontal ? explicitHeight() : explicitWidth();
  double share = 0;
  if (explicitAlong && distribute_ && n > 0) {
    along = horizontal ? explicitWidth() : explicitHeight();
    // A width of 320 with 3 tabs and a gap of 10 leaves (320 - 20) / 3 = 100 for each. If the gaps
    // use up all the room the share is 0 and the tabs keep their own size.
    share = std::max(0.0, (along - gap_ * (n - 1)) / n);
  }
  double pos = 0;
  for (auto& t : tabs_) {
    if (share > 0) {
      if (horizontal)
        t->setWidth(share);
      else
        t->setHeight(share);
    }
    if (explicitAcross) {
      if (horizontal)
        t->setHeight(across);
      else
        t->setWidth(across);
    }
    // The new size has to take effect before it is read to place the next tab.
    t->validate();
    if (horizontal)
      t->setPosition(pos, 0);
    else
      t->setPosition(0, pos);
    pos += (horizontal ? t->width() : t->height()) + gap_;
  }
  setSizeInternal(horizontal ? along : across, horizontal ? across : along, false);
  // Raised after the layout, so a handler finds the tabs built and placed.
  if (reported) dispatchEventWith(CHANGE);
}

void TabBar::dispose() {
  // Left on for good, so emptying the group during disposal raises no CHANGE.
  ignoreGroup_ = true;
  group_->removeAllItems();
  tabs_.clear();
  Control::dispose();
}

}  // namespace platform
