#pragma once
#include "town/LinkMenu.h"

namespace game {

// The arena building's pop menu: the ranking ladder, the mixed rooms and, from military rank 15, the domain
// rooms.
class AreanLink : public LinkMenu {
 public:
  static constexpr double FADE_IN_SECONDS = 0.3;
  static constexpr int32_t DOMAIN_RANK = 15;
  AreanLink();

 protected:
  std::vector<Entry> entries() override;
};

}  // namespace game
