// The capsule machine screen drawn by the offscreen GL renderer over the dev pack, opened by its controller's
// name: the machine, its tabs, the draw buttons and the pool are on the picture.
#include <gtest/gtest.h>

#include <optional>

#include "platform/media/Image.h"
#include "quests/QuestsFixture.h"
#include "quests/capsule/TurnEggMachineView.h"
#include "quests/capsule/TurnEggView.h"
#include "support/OffscreenGl.h"

namespace queststest {
namespace {

using testsupport::colours;

class TurnEggScreenshot : public testsupport::OnOffscreenGl<QuestsFixture> {};

TEST_F(TurnEggScreenshot, TheMachineItsTabsAndDrawsAreDrawn) {
  player().Player_Level = 30;
  game::CtrlRegistry::open("TurnEggCtrl");
  ASSERT_TRUE(shows(game::ScreenManager::TURNEGG_SCREEN));
  auto view = screenAs<game::TurnEggView>();
  ASSERT_TRUE(view);
  advance(16, 4);
  auto shot = runtime->screenshotStage();
  ASSERT_TRUE(shot);
  testsupport::saveScreenshot(*shot, "quests", "turnegg.png");
  auto on = [](const platform::DisplayObject& part) { return part.getBounds(nullptr); };
  EXPECT_GT(colours(*shot, on(*view->machineView())), 8u) << "the machine";
  EXPECT_GT(colours(*shot, on(*view->tabs())), 4u) << "the machine tabs";
  for (const auto& b : view->drawBtns()) EXPECT_GT(colours(*shot, on(*b)), 4u) << "a draw button";
  EXPECT_GT(colours(*shot, on(*view->pool())), 4u) << "the pool";
}

}  // namespace
}  // namespace queststest
