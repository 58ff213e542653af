#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The item tip: name in its quality colour, type, icon with the required level, description and, when the
// item row says where it comes from, an obtain section.
class GoodsTipsView : public platform::Sprite {
 public:
  GoodsTipsView();
  void setData(int32_t item_id);

  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& typeLabel() const { return type_; }
  const std::shared_ptr<MyLabel>& levelLabel() const { return level_; }
  const std::shared_ptr<MyLabel>& descLabel() const { return desc_; }
  const std::shared_ptr<MyLabel>& obtainLabel() const { return obtain_; }
  const std::shared_ptr<MyLabel>& obtainHeading() const { return obtainHead_; }
  const std::shared_ptr<platform::Image>& icon() const { return icon_; }
  bool showsObtain() const { return obtain_->parent() == this; }

 private:
  std::shared_ptr<MyLabel> name_, type_, level_, desc_, obtainHead_, obtain_;
  std::shared_ptr<platform::Image> icon_, line_, line2_;
};

}  // namespace game
