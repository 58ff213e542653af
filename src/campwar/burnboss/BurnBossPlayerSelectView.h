#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One weapon cell: its price in diamonds or gold. A touch checks the cooling and the balance, asks, and
// attacks with the weapon.
class BurnBossWeaponItem : public platform::Sprite {
 public:
  static constexpr double WIDTH = 150, HEIGHT = 150;

  explicit BurnBossWeaponItem(int32_t index);
  ~BurnBossWeaponItem() override;

  int32_t index() const { return index_; }
  int32_t price() const { return price_; }
  int32_t currency() const { return currency_; }
  const std::shared_ptr<platform::Button>& button() const { return button_; }
  const std::shared_ptr<platform::Image>& currencyIcon() const { return icon_; }
  const std::shared_ptr<MyLabel>& priceLabel() const { return price_label_; }
  // The cell's touch: the checks in order, then the confirmation.
  void attack();

 private:
  int32_t index_;
  int32_t price_ = 0;
  int32_t currency_ = 0;
  std::shared_ptr<platform::Button> button_;
  std::shared_ptr<platform::Image> icon_;
  std::shared_ptr<MyLabel> price_label_;
};

// The bottom panel: the coin-shop button and the four weapons, 1 to 4 from the left.
class BurnBossPlayerSelectView : public platform::Sprite {
 public:
  static constexpr int WEAPONS = 4;

  BurnBossPlayerSelectView();
  ~BurnBossPlayerSelectView() override;

  const std::shared_ptr<platform::Button>& shopButton() const { return shop_; }
  const std::shared_ptr<BurnBossWeaponItem>& weapon(int n) const { return weapons_[static_cast<size_t>(n - 1)]; }

 private:
  std::shared_ptr<platform::Button> shop_;
  std::array<std::shared_ptr<BurnBossWeaponItem>, WEAPONS> weapons_;
};

}  // namespace game
