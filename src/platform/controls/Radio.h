#pragma once
#include <memory>

#include "platform/controls/Button.h"
#include "platform/controls/ToggleGroup.h"

namespace platform {

// A radio button: a tap selects it (a second tap leaves it selected); with a group, selecting one deselects
// the others.
class Radio : public ToggleButton {
 public:
  Radio();
  ~Radio() override;
  void setToggleGroup(const std::shared_ptr<ToggleGroup>& group);
  std::shared_ptr<ToggleGroup> toggleGroup() const { return group_; }

 protected:
  void toggleOnTap() override { setIsSelected(true); }

 private:
  std::shared_ptr<ToggleGroup> group_;
};

}  // namespace platform
