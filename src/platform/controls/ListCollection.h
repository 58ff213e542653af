#pragma once
// The data behind a list or tab bar. Every edit raises "change"; each kind of edit also raises its own event
// first, with the index as data (int): "addItem", "removeItem", "replaceItem", "updateItem"; "reset" (no data)
// when the whole content is replaced or cleared. Lists follow these to keep their selection and cells in step.
//   auto data = std::make_shared<ListCollection>(std::vector<DataItem>{"a", "b"});
//   data->addItem(std::make_shared<Row>(...));  data->updateItemAt(0);  // redraw that cell
#include <memory>
#include <vector>

#include "platform/controls/DataItem.h"
#include "platform/core/EventDispatcher.h"

namespace platform {

class ListCollection : public EventDispatcher {
 public:
  static constexpr const char* CHANGE = "change";
  static constexpr const char* ADD_ITEM = "addItem";
  static constexpr const char* REMOVE_ITEM = "removeItem";
  static constexpr const char* REPLACE_ITEM = "replaceItem";
  static constexpr const char* UPDATE_ITEM = "updateItem";
  static constexpr const char* RESET = "reset";

  ListCollection() = default;
  explicit ListCollection(std::vector<DataItem> items) : items_(std::move(items)) {}

  int length() const { return static_cast<int>(items_.size()); }
  const std::vector<DataItem>& items() const { return items_; }
  // An empty item (with a log line) when out of range.
  DataItem getItemAt(int index) const;
  // -1 when absent.
  int getItemIndex(const DataItem& item) const;
  bool contains(const DataItem& item) const { return getItemIndex(item) >= 0; }

  void addItem(DataItem item);
  // index is clamped to 0..length.
  void addItemAt(DataItem item, int index);
  void setItemAt(DataItem item, int index);
  // The removed item; empty when out of range.
  DataItem removeItemAt(int index);
  void removeItem(const DataItem& item);
  void removeAll();
  // Replaces the whole content in place (lists keep their scroll position).
  void setItems(std::vector<DataItem> items);
  // Asks the cell that shows this item to draw it again, although it is the same object.
  void updateItemAt(int index);

 private:
  void changed(const char* kind, int index);
  std::vector<DataItem> items_;
};

using ListCollectionPtr = std::shared_ptr<ListCollection>;

}  // namespace platform
