#pragma once
#include <memory>

#include "platform/controls/List.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// A row of the developer tools' skill lists: the skill's name and, in brackets, its id. Its data is the skill
// row (CsvRowPtr); a cell without one shows nothing.
class SkillListItemRenderer : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 200;
  static constexpr double HEIGHT = 30;

  const std::shared_ptr<MyLabel>& label() const { return label_; }
  // A hidden 200 x 300 list of these cells over every skill row in id order, a row chosen at a time.
  static std::shared_ptr<platform::List> createSkillList(platform::Listener onChange);

 protected:
  void initialize() override;
  void commitData() override;

 private:
  std::shared_ptr<MyLabel> label_;
};

}  // namespace game
