// What the strengthening tabs take from the features above and below them: the rank name by camp and the
// quick-buy screen, which opens as its placeholder until the shops register it.
#include <gtest/gtest.h>

#include "GrowthFixture.h"
#include "town/TownHooks.h"

namespace growthtest {
namespace {

using Services = GrowthFixture;

TEST_F(Services, TheRankNameFollowsTheCamp) {
  auto& name = game::TownHooks::instance().rankHonourNameByLvCamp;
  struct Case {
    int32_t level, camp;
    const char* name;
  } cases[] = {{0, 1, "列兵"}, {0, 2, "新兵"}, {2, 1, "中士"}, {2, 2, "勇士"}, {2, 0, ""}, {2, 3, ""}, {999, 1, ""}};
  for (const auto& c : cases) EXPECT_EQ(name(c.level, c.camp), c.name) << c.level << "/" << c.camp;
}

TEST_F(Services, TheQuickBuyOpensItsPlaceholder) {
  EXPECT_EQ(game::CtrlRegistry::screenOf("ShortcutBuyCtrl"), game::ScreenManager::SHORTCUTBUY_SCREEN);
  game::CtrlRegistry::preScreen("ShortcutBuyCtrl", "CardStrengthCtrl");
  game::CtrlRegistry::open("ShortcutBuyCtrl", 10);
  waitFor(game::ScreenManager::SHORTCUTBUY_SCREEN);
}

}  // namespace
}  // namespace growthtest
