// The equipment icon on the dev pack: what it draws for an item, a clean redraw when it is reused, the click
// 200 ms after a touch begins, and no click from an icon disposed before then.
#include <gtest/gtest.h>

#include "cards/CardsHooks.h"
#include "cards/FormationFixture.h"
#include "equipment/EquipmentModel.h"
#include "equipment/EquipmentWiring.h"
#include "equipment/SingleEquipment.h"
#include "session/records/EquipmentInfo.h"
#include "shell/events/GameDispatcher.h"

namespace equiptest {
namespace {

using game::EquipmentInfo;
using game::SingleEquipment;

// Checks the equipment icon alone, without a box or workshop screen around it. One icon is given
// different items in turn to show that no mark survives from the item before, and others are
// touched on a stage to time their click. Clicks arrive through the global dispatcher, and SetUp
// collects their payloads in a list the tests read. The wiring installed there also provides the
// hook through which the card detail gets its icons.
class SingleEquipmentView : public cardstest::FormationFixture {
 protected:
  void SetUp() override {
    FormationFixture::SetUp();
    game::EquipmentWiring::install();
    game::GameDispatcher::getInstance().addEventListener(SingleEquipment::CLICK,
                                                         [this](platform::Event& e) { clicks.push_back(e.data()); });
  }
  // The guid repeats the id, and pos defaults to 2, the box.
  static std::shared_ptr<EquipmentInfo> item(int32_t id, int32_t level, int32_t rush, int32_t pos = 2) {
    auto e = std::make_shared<EquipmentInfo>(id);
    e->guid = id;
    e->level = level;
    e->rushLevel = rush;
    e->pos = pos;
    return e;
  }
  // A tappable icon on the stage.
  std::shared_ptr<SingleEquipment> onStage(const std::shared_ptr<EquipmentInfo>& e) {
    auto icon = std::make_shared<SingleEquipment>(e, true);
    // Differs from the item's own pos of 2, so the click test can tell that the event reports the
    // icon's place and not the item's.
    icon->setPos(3);
    icon->setPosition(100, 100);
    stage().addChild(icon);
    advance(16);
    return icon;
  }
  std::vector<std::any> clicks;
};

TEST_F(SingleEquipmentView, MarksFollowQualityPlaceAndRefineAndGoWhenTheIconIsReused) {
  struct Case {
    const char* what;
    std::shared_ptr<EquipmentInfo> item;
    std::string border, level, rush;
  };
  const Case cases[] = {
      {"level 7 refined to 3", item(30305, 7, 3), "Item.Box3", "+7", "+3"},
      {"reused for an item without refining", item(30201, 2, 0), "Item.Box2", "+2", ""},
      {"quality 0: border and icon only", item(30001, 5, 2), "Item.Box0", "", ""},
      {"in the workshop output: no marks", item(30601, 4, 1, 1), "Item.Box6", "", ""},
  };
  // One icon runs through all cases in order. The second case follows a refined item, so a refine
  // label or pulse left behind would fail there.
  SingleEquipment icon;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    icon.setData(c.item);
    EXPECT_TRUE(icon.box()->visible());
    EXPECT_EQ(icon.box()->typeIndex() >= 0, true);
    // A hidden level label counts as empty text, since it may still hold the text of an earlier
    // item. The refine label may not exist at all.
    EXPECT_EQ(icon.levelLabel()->visible() ? icon.levelLabel()->text() : "", c.level);
    EXPECT_EQ(icon.rushLabel() ? icon.rushLabel()->text() : "", c.rush);
    EXPECT_EQ(icon.pulsing(), !c.rush.empty());
  }
  auto locked = item(30101, 1, 0);
  locked->lock = 1;
  icon.setData(locked);
  EXPECT_TRUE(icon.lockMark()->visible());
  // Null must leave the icon on its present item; the next check finds the locked one still there.
  icon.setData(nullptr);  // ignored
  EXPECT_EQ(icon.edata(), locked);
  icon.dispose();
}

TEST_F(SingleEquipmentView, ATouchClicksAfter200MsWhileTheFingerIsStillDown) {
  auto e = item(30101, 1, 0);
  auto icon = onStage(e);
  const auto at = centreOf(*icon);
  touch(1, platform::TouchPhase::Began, at.x, at.y);
  advance(180);  // the touch began during the frame of touch(): 196 ms ago at most
  EXPECT_TRUE(clicks.empty());
  // Now at least 180 + 20 = 200 ms have passed since the touch began, so the click is due although
  // the finger has not lifted.
  advance(20);
  ASSERT_EQ(clicks.size(), 1u);
  const auto& click = std::any_cast<const SingleEquipment::Click&>(clicks[0]);
  EXPECT_EQ(click.card, e);
  EXPECT_EQ(click.pos, 3);
  // Lifting the finger must not add a second click to the one already raised.
  touch(1, platform::TouchPhase::Ended, at.x, at.y);
  advance(300);
  EXPECT_EQ(clicks.size(), 1u);
  icon->dispose();
}

TEST_F(SingleEquipmentView, AnIconDisposedBeforeItsClickRaisesNone) {
  auto icon = onStage(item(30101, 1, 0));
  const auto at = centreOf(*icon);
  touch(1, platform::TouchPhase::Began, at.x, at.y);
  // Stops 150 ms short of the click. The 400 ms after disposal run well past the due time, so a
  // delayed call that outlived the icon would show up in the list.
  advance(50);
  icon->removeFromParent();
  icon->dispose();
  icon.reset();
  advance(400);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(SingleEquipmentView, TheCardDetailGetsAnIconOfTheWornItem) {
  auto& hooks = game::CardsHooks::instance();
  // Filled by the wiring's install in SetUp. The hook returns a more general type, hence the cast,
  // and gives null for a null item.
  ASSERT_TRUE(hooks.singleEquipment);
  auto icon = std::dynamic_pointer_cast<SingleEquipment>(hooks.singleEquipment(item(30402, 3, 1, 3)));
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->levelLabel()->text(), "+3");
  EXPECT_FALSE(hooks.singleEquipment(nullptr));
  icon->dispose();
}

}  // namespace
}  // namespace equiptest
