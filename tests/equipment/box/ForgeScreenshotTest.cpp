// The refine and recast tabs drawn by the offscreen GL renderer over the dev pack: the item, the arrow between
// the columns, the buttons and the texts are on the picture.
#include <gtest/gtest.h>

#include <set>

#include "ForgeFixture.h"
#include "equipment/box/EquipmentRecastView.h"
#include "equipment/box/EquipmentRefineView.h"
#include "platform/media/Image.h"
#include "support/OffscreenGl.h"

namespace forgetest {
namespace {

using platform::media::Image;

using testsupport::colours;

class ForgeScreenshot : public testsupport::OnOffscreenGl<ForgeFixture> {
 protected:
  // The bounds of a part of the panel on the stage.
  static platform::Rectangle on(const platform::DisplayObject& part) { return part.getBounds(nullptr); }
};

TEST_F(ForgeScreenshot, BothTabsDrawTheirItemColumnsAndButtons) {
  root->setVisible(false);  // the panels alone, without the navigator's screen
  player().Player_Money = 100;
  auto items = wear({{.id = 30003, .guid = 1, .level = 3, .attrType = 2, .recastVal = 30, .rushLevel = 1}});
  auto refine = open<game::EquipmentRefineView>();
  refine->setPosition(380, 40);
  click(items[0]);
  advance(16, 4);
  auto shot = runtime->screenshotStage();
  ASSERT_TRUE(shot);
  testsupport::saveScreenshot(*shot, "equipment", "forge_refine.png");
  EXPECT_GT(colours(*shot, on(*refine->icon())), 8u) << "the item's icon";
  EXPECT_GT(colours(*shot, on(*refine->refineButton())), 4u) << "the refine button";
  EXPECT_GT(colours(*shot, on(*refine->priceLabel())), 2u) << "the price";
  refine->removeFromParent();
  refine->dispose();

  auto recast = open<game::EquipmentRecastView>();
  recast->setPosition(380, 40);
  click(items[0]);
  recast->setEndData({"法攻：44"});
  advance(16, 4);
  shot = runtime->screenshotStage();
  ASSERT_TRUE(shot);
  testsupport::saveScreenshot(*shot, "equipment", "forge_recast.png");
  EXPECT_GT(colours(*shot, on(*recast->icon())), 8u);
  EXPECT_GT(colours(*shot, on(*recast->recastButton())), 4u);
  EXPECT_GT(colours(*shot, on(*recast->saveButton())), 4u);
}

}  // namespace
}  // namespace forgetest
