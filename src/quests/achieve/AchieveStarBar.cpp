/*
 * Creates all the stars once, hidden and untouchable, and afterwards only switches their
 * visibility.
 */
#include "quests/achieve/AchieveStarBar.h"

#include <algorithm>

#include "uikit/controls/ComponentsFactory.h"

namespace game {

AchieveStarBar::AchieveStarBar() {
  for (int i = 0; i < MAX; ++i) {
    auto star = ComponentsFactory::createCommonInstanceImg("star_blonde", i * STEP, 0);
    star->setVisible(false);
    star->setTouchable(false);
    addChild(star);
    stars_.push_back(star);
  }
}

// Out-of-range numbers are cut to 0..MAX: 9 lights all seven stars, -1 none. Calling it again with
// a lower number hides the surplus.
void AchieveStarBar::setNum(int n) {
  n = std::clamp(n, 0, MAX);
  for (int i = 0; i < MAX; ++i) stars_[static_cast<size_t>(i)]->setVisible(i < n);
}

int AchieveStarBar::shown() const {
  return static_cast<int>(std::count_if(stars_.begin(), stars_.end(), [](const auto& s) { return s->visible(); }));
}

}  // namespace game
