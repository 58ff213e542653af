#pragma once
#include <memory>

#include "platform/display/Image.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/icons/Avatar.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Card;

// A 70 x 70 card avatar: the card's small head, or the default head with the add mark when there is no card,
// and a level label "LV." under the head.
class MainCardAvatarListItem : public ListItemRenderer {
 public:
  static constexpr double SIZE = 70;
  static constexpr const char* ADD_MARK = "cardAdd";
  static constexpr const char* DEFAULT_HEAD = "smallAvatarBg";

  MainCardAvatarListItem();
  ~MainCardAvatarListItem() override;

  // Shows card (null for the empty look).
  void setCard(const std::shared_ptr<Card>& card);
  const std::shared_ptr<Card>& cardData() const { return card_; }
  void showLv(bool value);
  bool lvShown() const { return lv_ && lv_->visible(); }

  const std::shared_ptr<Avatar>& avatar() const { return avatar_; }
  const std::shared_ptr<platform::Image>& addMark() const { return add_; }
  const std::shared_ptr<MyLabel>& levelLabel() const { return lv_; }

  void dispose() override;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void show();
  std::shared_ptr<Card> card_;
  std::shared_ptr<platform::Image> defHead_, add_;
  std::shared_ptr<Avatar> avatar_;
  std::shared_ptr<MyLabel> lv_;
  bool lvWanted_ = true;
  bool built_ = false;
};

}  // namespace game
