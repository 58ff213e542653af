#pragma once
#include <memory>

#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Card;

// The tip of the goddess's active skill (tip kind 10): a title and the skill's description.
class GodSkillTips : public platform::Sprite {
 public:
  static constexpr double WIDTH = 300;
  GodSkillTips();
  // The goddess card; the description is her skill-table row's text, as rich text.
  void setData(const std::shared_ptr<Card>& goddess);

  const std::shared_ptr<MyLabel>& titleLabel() const { return title_; }
  const std::shared_ptr<MyLabel>& descLabel() const { return desc_; }

 private:
  std::shared_ptr<MyLabel> title_, desc_;
};

}  // namespace game
