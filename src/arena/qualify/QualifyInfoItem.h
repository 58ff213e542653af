#pragma once
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One line of the own-info panel: an icon and a rich-text label.
class QualifyInfoItem : public platform::Sprite {
 public:
  static constexpr double WIDTH = 250, HEIGHT = 32;

  QualifyInfoItem();
  // The icon by texture name and the label's rich text.
  void setData(const std::string& icon, const std::string& text);
  const std::string& iconName() const { return iconName_; }
  const std::shared_ptr<MyLabel>& label() const { return label_; }

 private:
  std::shared_ptr<platform::Image> icon_;
  std::shared_ptr<MyLabel> label_;
  std::string iconName_;
};

}  // namespace game
