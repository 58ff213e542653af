#pragma once
#include <memory>

#include "platform/controls/Button.h"
#include "platform/display/Sprite.h"

namespace game {

class SceneCardObject;

// The memory test: adds and removes one battle figure, so that the debug list's texture lines show its cost.
class TestMemeryView : public platform::Sprite {
 public:
  static constexpr int32_t FIGURE_POS = 1;

  TestMemeryView();
  // At most one figure.
  void add();
  void remove();
  void dispose() override;

  const std::shared_ptr<platform::Button>& addButton() const { return addBtn_; }
  const std::shared_ptr<platform::Button>& removeButton() const { return removeBtn_; }
  const std::shared_ptr<SceneCardObject>& figure() const { return figure_; }

 private:
  std::shared_ptr<platform::Button> addBtn_, removeBtn_;
  std::shared_ptr<SceneCardObject> figure_;
};

}  // namespace game
