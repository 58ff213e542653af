/*
 * Holds the item vector behind a list and reports edits to listeners. Editing methods check or
 * clamp the index, alter the vector, then pass through one notifier, so handlers already see the
 * new content. Bad indices are logged, and apart from inserts, which are clamped, they leave the
 * items alone and raise nothing.
 */
#include "platform/controls/ListCollection.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

DataItem ListCollection::getItemAt(int index) const {
  if (index < 0 || index >= length()) {
    log::warn("controls: list item {} out of 0..{}", index, length() - 1);
    return {};
  }
  return items_[index];
}

// Linear search for the first equal item; with duplicates, later ones are never reported.
int ListCollection::getItemIndex(const DataItem& item) const {
  for (int i = 0; i < length(); ++i)
    if (items_[i] == item) return i;
  return -1;
}

// A negative index marks an edit of the whole content, whose event then carries no data. The
// specific event must precede CHANGE, so that listeners to it can adjust before general ones
// react.
void ListCollection::changed(const char* kind, int index) {
  if (index >= 0)
    dispatchEventWith(kind, false, index);
  else
    dispatchEventWith(kind);
  dispatchEventWith(CHANGE);
}

void ListCollection::addItem(DataItem item) { addItemAt(std::move(item), length()); }

void ListCollection::addItemAt(DataItem item, int index) {
  if (index < 0 || index > length()) {
    log::warn("controls: list insert at {} clamped to 0..{}", index, length());
    index = std::clamp(index, 0, length());
  }
  items_.insert(items_.begin() + index, std::move(item));
  changed(ADD_ITEM, index);
}

void ListCollection::setItemAt(DataItem item, int index) {
  if (index < 0 || index >= length()) {
    log::warn("controls: list replace at {} out of 0..{}", index, length() - 1);
    return;
  }
  items_[index] = std::move(item);
  changed(REPLACE_ITEM, index);
}

DataItem ListCollection::removeItemAt(int index) {
  if (index < 0 || index >= length()) {
    log::warn("controls: list remove at {} out of 0..{}", index, length() - 1);
    return {};
  }
  DataItem removed = std::move(items_[index]);
  items_.erase(items_.begin() + index);
  // The index is where the item stood; by now its successor, if there was one, occupies that
  // place.
  changed(REMOVE_ITEM, index);
  return removed;
}

void ListCollection::removeItem(const DataItem& item) {
  int i = getItemIndex(item);
  if (i >= 0) removeItemAt(i);
}

void ListCollection::removeAll() {
  // Clearing an empty collection is silent, whereas setItems raises RESET even if both contents
  // are empty.
  if (items_.empty()) return;
  items_.clear();
  changed(RESET, -1);
}

void ListCollection::setItems(std::vector<DataItem> items) {
  items_ = std::move(items);
  changed(RESET, -1);
}

void ListCollection::updateItemAt(int index) {
  if (index < 0 || index >= length()) {
    log::warn("controls: list update at {} out of 0..{}", index, length() - 1);
    return;
  }
  changed(UPDATE_ITEM, index);
}

}  // namespace platform
