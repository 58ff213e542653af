#pragma once
#include "town/LinkMenu.h"

namespace game {

// The shop building's pop menu: the secret shop, the diamond shop and the badge shop.
class ShopLink : public LinkMenu {
 public:
  static constexpr double FADE_IN_SECONDS = 0.2;
  ShopLink();

 protected:
  std::vector<Entry> entries() override;
};

}  // namespace game
