#pragma once
#include <memory>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/icons/Avatar.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Card;

// A 328 x 130 cell of the card grid: name plate, small avatar (its card tip after a 500 ms press), attack and
// HP, stars, the lock and in-team marks, and a hidden info button. No look of its own when selected.
class CardListItemRenderer : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 328, HEIGHT = 130;

  CardListItemRenderer();
  ~CardListItemRenderer() override;

  std::shared_ptr<Card> card() const;
  // The touch on the avatar served its tip (or moved).
  bool isTipsStopBubble() const;

  const std::shared_ptr<Avatar>& avatar() const { return avatar_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& attackLabel() const { return attack_; }
  const std::shared_ptr<MyLabel>& hpLabel() const { return hp_; }
  const std::shared_ptr<platform::Image>& attackIcon() const { return attackIcon_; }
  const std::shared_ptr<platform::Image>& lockMark() const { return lock_; }
  const std::shared_ptr<platform::Image>& teamMark() const { return team_; }
  const std::shared_ptr<platform::Button>& infoButton() const { return info_; }

  void dispose() override;

 protected:
  void initialize() override;
  void commitData() override;
  // How the avatar's tip opens; the browser's cell opens it at the end of a tap.
  virtual void setAvatarTips();
  virtual void onInfo(platform::Event&) {}

  std::shared_ptr<Avatar> avatar_;
  std::shared_ptr<platform::Button> info_;

 private:
  std::shared_ptr<platform::Image> plate_, attackIcon_, hpIcon_, lock_, team_;
  std::shared_ptr<MyLabel> name_, attack_, hp_;
  std::shared_ptr<platform::Sprite> stars_;
  bool built_ = false;
};

// The cell of the card browser: the tip opens at the end of a tap, and the info button opens card detail.
class CardListItemNorRenderer : public CardListItemRenderer {
 public:
  CardListItemNorRenderer();

 protected:
  void initialize() override;
  void setAvatarTips() override;
  void onInfo(platform::Event&) override;
};

}  // namespace game
