// The help-battle list on a headless stage: the grid's cells in the model's order, a touch that becomes a drag
// at 10 px, a tap that ends on the card head, a second tap on a cell that has chosen, and the tutorial's hook.
#include <gtest/gtest.h>

#include "FriendScreenFixture.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/NullRenderer.h"
#include "shell/root/GameNavigator.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/startup/Global.h"
#include "social/friend/HelpBattleFView.h"
#include "social/friend/HelpListItemRenderer.h"
#include "uikit/icons/Avatar.h"

namespace friendtest {
namespace {

using game::HelpBattleFView;
using game::HelpListItemRenderer;

class HelpListGrid : public FriendScreenFixture {
 protected:
  std::shared_ptr<HelpBattleFView> open() {
    game::CtrlRegistry::open("HelpBattleFctrl");
    advance(100);
    auto screen = std::dynamic_pointer_cast<HelpBattleFView>(nav->activeScreen());
    EXPECT_TRUE(screen);
    advance(1500);
    return screen;
  }
  // One touch on a part of the cell (the pack-less cell has no skin for the stage's hit test to find).
  void touch(platform::TouchPhase phase, double x, double y, platform::DisplayObjectPtr on = nullptr) {
    FriendScreenFixture::touch(phase, x, y, on ? on : target);
  }
  void drag(double x, double y, double dx, double dy) {
    touch(platform::TouchPhase::Began, x, y);
    touch(platform::TouchPhase::Moved, x + dx, y + dy);
    touch(platform::TouchPhase::Ended, x + dx, y + dy);
  }
  platform::DisplayObjectPtr target;
  std::shared_ptr<HelpListItemRenderer> cell(const HelpBattleFView& s, int i) {
    return std::dynamic_pointer_cast<HelpListItemRenderer>(s.grid()->itemRendererAt(i));
  }
  // A point of the cell away from its card head, on the stage.
  static platform::Point body(const HelpListItemRenderer& c) {
    auto b = c.levelLabel()->getBounds(nullptr);
    return {b.x + 30, b.y + b.height / 2};
  }
};

TEST_F(HelpListGrid, ACellChoosesOnceOnATapAndNeverOnADragOrItsHead) {
  dispatch(389, records({{.actor = 1, .name = "甲", .card = 107}, {.actor = 2, .name = "乙"}}));
  dispatch(395, records({{.actor = 8, .name = "丙"}}, assistRecord));
  auto screen = open();
  ASSERT_TRUE(screen);
  ASSERT_EQ(ids(screen->friends()), (std::vector<int32_t>{1, 2, 8}));
  auto first = cell(*screen, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->nameLabel()->text(), "甲");
  EXPECT_NE(first->skillLabel()->text().find("铁壁"), std::string::npos);
  ASSERT_TRUE(screen->getHelperItem());
  EXPECT_EQ(screen->getHelperItem()->first.get(), first.get());

  const auto at = body(*first);
  target = first->levelLabel();
  drag(at.x, at.y, 10, 0);
  drag(at.x, at.y, 0, -10);
  advance(100);
  EXPECT_EQ(server.count(306), 0u) << "10 px along either axis is a drag";
  EXPECT_FALSE(first->sent());
  // A press shrinks the content; the end restores it.
  touch(platform::TouchPhase::Began, at.x, at.y);
  EXPECT_DOUBLE_EQ(first->content()->scaleX(), HelpListItemRenderer::PRESS_SCALE);
  touch(platform::TouchPhase::Moved, at.x + 9, at.y);
  touch(platform::TouchPhase::Ended, at.x + 9, at.y);
  EXPECT_DOUBLE_EQ(first->content()->scaleX(), 1.0);
  EXPECT_TRUE(first->sent()) << "9 px is still a tap";
  waitFor(306);
  EXPECT_EQ(server.received(306)[0].body, Body().i32(1).i32(0).bytes());
  drag(at.x, at.y, 0, 0);
  advance(100);
  EXPECT_EQ(server.count(306), 1u) << "a second tap sends nothing";

  auto second = cell(*screen, 1);
  ASSERT_TRUE(second);
  const auto head = second->head()->getBounds(nullptr);
  const auto b = body(*second);
  target = second->levelLabel();
  touch(platform::TouchPhase::Began, b.x, b.y);
  touch(platform::TouchPhase::Moved, head.x + 5, head.y + 5, second->head());
  touch(platform::TouchPhase::Ended, head.x + 5, head.y + 5, second->head());
  advance(100);
  EXPECT_FALSE(second->sent()) << "a touch ending on the head never chooses";
  EXPECT_EQ(server.count(306), 1u);
}

// The grid holds more friends than it shows and reuses its cells as it scrolls: a cell given one record after
// another draws each leader's head at the same size.
TEST_F(HelpListGrid, AReusedCellDrawsEveryHeadAtItsSize) {
  dispatch(389, records({{.actor = 1, .name = "甲", .card = 107}, {.actor = 2, .name = "乙", .card = 101}}));
  auto screen = open();
  ASSERT_TRUE(screen);
  auto first = cell(*screen, 0);
  ASSERT_TRUE(first && first->head());
  ASSERT_GT(first->head()->width(), 0) << "the head has a size to scale";
  EXPECT_NEAR(first->head()->width(), HelpListItemRenderer::HEAD_SIZE, 0.5);
  for (int round = 0; round < 2; ++round)
    for (const auto& f : screen->friends()) {
      first->setData(platform::DataItem(f));
      EXPECT_NEAR(first->head()->width(), HelpListItemRenderer::HEAD_SIZE, 0.5) << f->Common_ActorName;
    }
}

TEST_F(HelpListGrid, AnEmptyListHasNoHelperAndItsButtonsStillWork) {
  auto screen = open();
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->getHelperItem());
  barrier().setSelectBarrier(stage(10001));
  screen->skipButton()->dispatchEventWith(platform::Button::TRIGGERED);
  waitFor(141);
  screen->layoutButton()->dispatchEventWith(platform::Button::TRIGGERED);
  waitFor(306);
  EXPECT_EQ(server.received(306)[0].body, Body().i32(0).i32(0).bytes());
}

}  // namespace
}  // namespace friendtest
