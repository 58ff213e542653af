// The developer menu with its tip panel and the skill-effect tuner between its two formations, drawn by the
// offscreen GL renderer over the dev pack.
#include <gtest/gtest.h>

#include <optional>

#include "DevtoolsFixture.h"
#include "battle/figures/SceneCardObject.h"
#include "devtools/testtool/TestFormation.h"
#include "devtools/testtool/TestSkillView.h"
#include "platform/media/Image.h"
#include "support/OffscreenGl.h"

namespace devtoolstest {
namespace {

using platform::media::Image;
using testsupport::colours;

class DevtoolsScreenshot : public testsupport::OnOffscreenGl<DevtoolsFixture> {
 protected:
  // Bounds asked for without a target space serve here as places in the stage picture, so the same
  // rectangles can be compared with each other and used to count colours in the shot.
  static platform::Rectangle on(const platform::DisplayObject& part) { return part.getBounds(nullptr); }
  // Frames are advanced before the picture is taken, so that what a press has just changed is laid
  // out and drawn. The result is empty when no picture could be taken, so callers assert on it
  // before reading colours.
  std::optional<Image> shoot(const char* name) {
    advance(16, 4);
    auto shot = runtime->screenshotStage();
    if (shot) testsupport::saveScreenshot(*shot, "devtools", name);
    return shot;
  }
};

TEST_F(DevtoolsScreenshot, TheMenuAndItsTipPanelShowTheirCaptionedButtons) {
  auto screen = openMenu();
  ASSERT_TRUE(screen);
  pressOn(screen, "Tips模式");
  auto shot = shoot("devtools_menu.png");
  ASSERT_TRUE(shot);
  // Colours are counted inside each button's own bounds. A button that was missing or drawn as a
  // plain area would stay at a handful, so more than six stands for a skin with its caption on it.
  for (const auto& b : screen->menuButtons()) EXPECT_GT(colours(*shot, on(*b)), 6u) << b->label();
  for (const auto& b : screen->switchButtons()) EXPECT_GT(colours(*shot, on(*b)), 6u) << b->label();
  const auto first = on(*screen->menuButtons()[0]);
  const auto panel = on(*screen->tipPanel());
  EXPECT_GE(panel.y, first.y + first.height) << "the panel stands below the menu";
}

TEST_F(DevtoolsScreenshot, TheTunerStandsBetweenItsTwoFormations) {
  auto screen = openMenu();
  ASSERT_TRUE(screen);
  pressOn(screen, "技能");
  auto view = std::dynamic_pointer_cast<game::TestSkillView>(screen->tool());
  ASSERT_TRUE(view);
  press(view->testButton());
  for (int i = 0; i < 60; ++i) advance(16);
  auto shot = shoot("devtools_tuner.png");
  ASSERT_TRUE(shot);
  const auto left = on(*view->leftFormation()), right = on(*view->rightFormation());
  EXPECT_LT(left.x + left.width, right.x) << "two formations side by side";
  EXPECT_GT(colours(*shot, left), 12u);
  EXPECT_GT(colours(*shot, right), 12u);
  // Positions below 9 are looked up in the left formation and the others in the right one, so 4 is
  // a figure on the left and 13 one on the right. Each figure is measured alone, since a
  // formation's own picture could pass the count above without it.
  for (int32_t pos : {4, 13}) {
    auto* fig = pos < 9 ? view->leftFormation()->figureAt(pos) : view->rightFormation()->figureAt(pos);
    ASSERT_TRUE(fig);
    EXPECT_GT(colours(*shot, on(*fig)), 8u) << "the figure at " << pos;
  }
  EXPECT_GT(colours(*shot, on(*view->field("AttPos")->parent())), 3u) << "a field's label and input";
}

}  // namespace
}  // namespace devtoolstest
