/*
 * Keeps a set of toggle buttons and one selected index in step, whether the change comes from code
 * or from a button's own change event. Both ways end in apply(), which sets the buttons and raises
 * the group's event. While the group itself switches buttons, applying_ is set so that their
 * events are not taken for a user's choice.
 */
#include "platform/controls/ToggleGroup.h"

#include "platform/core/Log.h"

namespace platform {

ToggleGroup::~ToggleGroup() {
  for (auto& w : items_)
    if (auto b = w.lock())
      b->removeEventListener(DisplayEvents::CHANGE, Listener::bind(this, &ToggleGroup::onItemChange));
}

void ToggleGroup::addItem(const std::shared_ptr<ToggleButton>& item) {
  if (!item) {
    log::warn("controls: toggle group item missing");
    return;
  }
  if (getItemIndex(item.get()) >= 0) return;
  items_.push_back(item);
  raw_.push_back(item.get());
  item->addEventListener(DisplayEvents::CHANGE, Listener::bind(this, &ToggleGroup::onItemChange));
  const int index = numItems() - 1;
  if (selectedIndex_ < 0 && (required_ || item->isSelected())) {
    // Under a required selection the first item is selected even if it arrived switched off.
    apply(index, true);
  } else if (item->isSelected()) {
    // Another item holds the selection already, so a newcomer that is on gives way.
    applying_ = true;
    item->setIsSelected(false);
    applying_ = false;
  }
}

void ToggleGroup::remove(const ToggleButton* item, bool notify) {
  int i = getItemIndex(item);
  if (i < 0) return;
  if (auto b = items_[i].lock())
    b->removeEventListener(DisplayEvents::CHANGE, Listener::bind(this, &ToggleGroup::onItemChange));
  items_.erase(items_.begin() + i);
  raw_.erase(raw_.begin() + i);
  if (selectedIndex_ == i) {
    // Reset first; if a selection is required, the first remaining item takes over. apply() stays
    // quiet here because the event for the removal follows below.
    selectedIndex_ = -1;
    if (required_ && !items_.empty()) apply(0, false);
    if (notify) dispatchEventWith(CHANGE);
  } else if (selectedIndex_ > i) {
    // The same item stays selected under a new index, so no event: with index 2 selected, removing
    // index 0 leaves 1.
    --selectedIndex_;
  }
}

void ToggleGroup::removeAllItems() {
  while (!items_.empty()) removeItem(raw_.back());
}

std::shared_ptr<ToggleButton> ToggleGroup::getItemAt(int index) const {
  if (index < 0 || index >= numItems()) return nullptr;
  return items_[index].lock();
}

// Compares plain addresses, so an item is still found when its weak pointer has expired. This
// relies on raw_ and items_ being changed together.
int ToggleGroup::getItemIndex(const ToggleButton* item) const {
  for (size_t i = 0; i < raw_.size(); ++i)
    if (raw_[i] == item) return static_cast<int>(i);
  return -1;
}

void ToggleGroup::setSelectedIndex(int index) {
  if (index < -1 || index >= numItems()) {
    log::warn("controls: toggle group index {} out of -1..{}", index, numItems() - 1);
    return;
  }
  if (index < 0 && required_ && !items_.empty()) {
    log::warn("controls: toggle group requires a selection; clearing it refused");
    return;
  }
  apply(index, true);
}

void ToggleGroup::setIsSelectionRequired(bool on) {
  required_ = on;
  if (on && selectedIndex_ < 0 && !items_.empty()) apply(0, true);
}

void ToggleGroup::apply(int index, bool notify) {
  const bool changed = index != selectedIndex_;
  // Set before the buttons are switched, so their own listeners already read the new index.
  selectedIndex_ = index;
  applying_ = true;
  for (int i = 0; i < numItems(); ++i)
    if (auto b = items_[i].lock()) b->setIsSelected(i == index);
  applying_ = false;
  if (changed && notify) dispatchEventWith(CHANGE);
}

void ToggleGroup::onItemChange(Event& e) {
  if (applying_) return;
  int i = -1;
  for (size_t k = 0; k < raw_.size(); ++k)
    if (static_cast<const EventDispatcher*>(raw_[k]) == e.currentTarget()) i = static_cast<int>(k);
  auto item = getItemAt(i);
  if (!item) return;
  if (item->isSelected()) {
    apply(i, true);
  } else if (i == selectedIndex_) {
    if (required_) {
      // The selected item cannot be turned off on its own.
      applying_ = true;
      item->setIsSelected(true);
      applying_ = false;
    } else {
      selectedIndex_ = -1;
      dispatchEventWith(CHANGE);
    }
  }
}

}  // namespace platform
