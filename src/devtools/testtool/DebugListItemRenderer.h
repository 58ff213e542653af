#pragma once
#include <memory>

#include "platform/text/TextField.h"
#include "uikit/controls/ListItemRenderer.h"

namespace game {

// One row of the overlay's debug list: a line of white text on a flat background of its own, lighter while
// pressed. The two backgrounds are made for the row and go with it.
class DebugListItemRenderer : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 300;
  static constexpr double HEIGHT = 30;
  static constexpr uint32_t NORMAL = 0x8C7764;
  static constexpr uint32_t PRESSED = 0x77BABE;

  const std::shared_ptr<platform::TextField>& textField() const { return text_; }

 protected:
  void initialize() override;
  // An empty line leaves the text as it was.
  void commitData() override;

 private:
  std::shared_ptr<platform::TextField> text_;
};

}  // namespace game
