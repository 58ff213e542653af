// The present-card screen drawn by the offscreen GL renderer over the dev pack, opened through the registry:
// the four cards, their buy buttons and the detail panel are on the picture.
#include <gtest/gtest.h>

#include <optional>

#include "../ShopFixture.h"
#include "platform/media/Image.h"
#include "shell/screens/CtrlRegistry.h"
#include "shop/gift/GiveCardView.h"
#include "support/OffscreenGl.h"
#include "uikit/icons/Avatar.h"

namespace shoptest {
namespace {

using testsupport::colours;

class GiveCardScreenshot : public testsupport::OnOffscreenGl<ShopFixture> {};

TEST_F(GiveCardScreenshot, TheFourCardsTheirButtonsAndTheDetailPanelAreDrawn) {
  ASSERT_TRUE(openTown());
  player().Player_Level = 25;
  player().Player_PresentCardGetNum = 32;
  game::CtrlRegistry::open("GiveCardCtrl");
  for (int i = 0; i < 200 && active() != "GIVECARD_SCREEN"; ++i) advance(16);
  advance(1200);
  auto view = game::Global::navigator
                  ? std::dynamic_pointer_cast<game::GiveCardView>(game::Global::navigator->activeScreen())
                  : nullptr;
  ASSERT_TRUE(view);
  advance(16, 4);
  auto shot = runtime->screenshotStage();
  ASSERT_TRUE(shot);
  testsupport::saveScreenshot(*shot, "shop", "givecard.png");
  ASSERT_EQ(view->items().size(), 4u);
  for (const auto& item : view->items()) {
    EXPECT_GT(colours(*shot, item->cardPic->getBounds(nullptr)), 8u) << "card " << item->index();
    EXPECT_GT(colours(*shot, item->btn->getBounds(nullptr)), 3u) << "button " << item->index();
  }
  EXPECT_GT(colours(*shot, view->info()->getBounds(nullptr)), 4u) << "the detail panel";
}

}  // namespace
}  // namespace shoptest
