#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One skill row of the card tip: the kind of skill, its name beside it and its description below.
class CardTipSkillItem : public platform::Sprite {
 public:
  // The three flags change nothing visible.
  explicit CardTipSkillItem(bool a = false, bool b = false, bool c = false);

  void setType(const std::string& text);
  void setTarget(const std::string& text);
  // Rich text.
  void setEffect(const std::string& markup);

  const std::shared_ptr<MyLabel>& title() const { return title_; }
  const std::shared_ptr<MyLabel>& name() const { return name_; }
  const std::shared_ptr<MyLabel>& description() const { return desc_; }

 private:
  std::shared_ptr<MyLabel> title_, name_, desc_;
};

}  // namespace game
