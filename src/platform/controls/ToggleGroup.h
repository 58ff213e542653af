#pragma once
// A set of toggle buttons of which at most one is selected (exactly one while selection is required and the
// group has items). Raises "change" when the selected item changes.
//   auto group = std::make_shared<ToggleGroup>();
//   radioA->setToggleGroup(group); radioB->setToggleGroup(group);  group->setSelectedIndex(1);
#include <memory>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/core/EventDispatcher.h"

namespace platform {

class ToggleGroup : public EventDispatcher {
 public:
  static constexpr const char* CHANGE = "change";
  ToggleGroup() = default;
  ~ToggleGroup() override;

  // Items are held weakly (they must be held by a shared_ptr). The first item of a group that requires a
  // selection becomes selected.
  void addItem(const std::shared_ptr<ToggleButton>& item);
  void removeItem(const ToggleButton* item) { remove(item, true); }
  void removeAllItems();
  int numItems() const { return static_cast<int>(items_.size()); }
  std::shared_ptr<ToggleButton> getItemAt(int index) const;
  int getItemIndex(const ToggleButton* item) const;

  int selectedIndex() const { return selectedIndex_; }
  // -1 clears the selection (refused while a selection is required and items exist).
  void setSelectedIndex(int index);
  std::shared_ptr<ToggleButton> selectedItem() const { return getItemAt(selectedIndex_); }
  void setSelectedItem(const ToggleButton* item) { setSelectedIndex(getItemIndex(item)); }

  bool isSelectionRequired() const { return required_; }
  void setIsSelectionRequired(bool on);

 private:
  friend class Radio;
  // Quietly when the item is being destroyed.
  void remove(const ToggleButton* item, bool notify);
  void onItemChange(Event& e);
  void apply(int index, bool notify);
  std::vector<std::weak_ptr<ToggleButton>> items_;
  std::vector<const ToggleButton*> raw_;
  int selectedIndex_ = -1;
  bool required_ = true;
  bool applying_ = false;
};

}  // namespace platform
