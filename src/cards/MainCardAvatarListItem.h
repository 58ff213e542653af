#pragma once
#include <memory>

#include "cards/CardAvatarListItem.h"
#include "platform/display/Image.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// A 70 x 70 card avatar at the cell's origin: the card's small head, or the default head with the add mark when
// there is no card, and a level label "LV." under the head.
class MainCardAvatarListItem : public CardAvatarListItem {
 public:
  static constexpr double SIZE = 70;
  static constexpr const char* ADD_MARK = "cardAdd";
  static constexpr const char* DEFAULT_HEAD = "smallAvatarBg";

  MainCardAvatarListItem();
  ~MainCardAvatarListItem() override;

  void showLv(bool value);
  bool lvShown() const { return lv_ && lv_->visible(); }

  const std::shared_ptr<platform::Image>& addMark() const { return add_; }
  const std::shared_ptr<MyLabel>& levelLabel() const { return lv_; }

 protected:
  void initialize() override;
  void show() override;

 private:
  std::shared_ptr<platform::Image> defHead_, add_;
  std::shared_ptr<MyLabel> lv_;
  bool lvWanted_ = true;
};

}  // namespace game
