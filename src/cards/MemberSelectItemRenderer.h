#pragma once
#include <memory>

#include "platform/display/Image.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/icons/Avatar.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Card;

// One card of team selection's grid: name, head with a delayed tip, stars, attack and HP, and a check mark
// that shows whether the card is picked. A tap asks the screen (on the bus) to pick or unpick the card.
class MemberSelectItemRenderer : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 328, HEIGHT = 130;
  static constexpr const char* EVENT_CARD_SELECT = "event_card_select";
  static constexpr const char* EVENT_CARD_UNSELECT = "event_card_unselect";

  MemberSelectItemRenderer();
  ~MemberSelectItemRenderer() override;

  std::shared_ptr<Card> card() const;
  const AvatarPtr& avatar() const { return avatar_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  // The check mark's state: the model has the card picked.
  bool checked() const { return checked_; }
  void dispose() override;

 protected:
  void initialize() override;
  void commitData() override;
  void clickHandler(platform::TouchEvent& event) override;

 private:
  void onTeamChange(platform::Event&);
  void drawCheck();

  bool built_ = false;
  bool listening_ = false;
  bool checked_ = false;
  std::shared_ptr<platform::Image> bg_, check_;
  AvatarPtr avatar_;
  std::shared_ptr<MyLabel> name_, attack_, hp_;
  std::shared_ptr<platform::Sprite> stars_;
};

}  // namespace game
