#pragma once
#include <memory>

#include "platform/display/Image.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/icons/Avatar.h"

namespace game {

class Card;

// A 121 x 120 card head of a list: the selection frame while selected and a small avatar without tips. A tap
// always leaves it selected (the base toggle runs, then the cell selects itself again).
class CardAvatarListItem : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 121, HEIGHT = 120;
  static constexpr const char* SELECTED_FRAME = "EquipCardSelectedBg";

  CardAvatarListItem();
  ~CardAvatarListItem() override;

  // Shows card (null for none).
  void setCard(const std::shared_ptr<Card>& card);
  const std::shared_ptr<Card>& cardData() const { return card_; }
  const std::shared_ptr<Avatar>& avatar() const { return avatar_; }
  const std::shared_ptr<platform::Image>& selectedFrame() const { return frame_; }

  void dispose() override;

 protected:
  void initialize() override;
  void commitData() override;
  void selectDraw() override;
  void clickHandler(platform::TouchEvent& event) override;
  // Redraws the card; a subclass adds its own parts.
  virtual void show();

  std::shared_ptr<Card> card_;
  std::shared_ptr<Avatar> avatar_;
  std::shared_ptr<platform::Image> frame_;
  bool built_ = false;
};

}  // namespace game
