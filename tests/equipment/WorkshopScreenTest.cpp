// The workshop on the navigator: technician states and their grey, output cells that arrive, fly to the box
// button in 50 ms steps and close up 100 ms after the last answer, the hammer count, and a close that drops
// every cell while the output list stays true.
#include <gtest/gtest.h>

#include "EquipmentFixture.h"
#include "equipment/EquipTechItem.h"
#include "equipment/EquipmentOutPutItem.h"
#include "equipment/EquipmentScreen.h"
#include "equipment/SingleEquipment.h"
#include "peer/GamePeer.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/render/NullRenderer.h"
#include "shell/root/GameNavigator.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/startup/Global.h"
#include "uikit/widgets/MyLabel.h"

namespace equiptest {
namespace {

using game::EquipmentScreen;

// Runs the workshop screen on the navigator and feeds it server answers, then compares the model's
// lists with the cells and technicians on display. The item list and the cells are separate: an
// answer changes both at once while the screen is open, but the remaining cells move up only after
// a delay. Closing the screen drops the cells and keeps the items, so a later opening can build
// them again. Time advances by hand, often in steps of 1 ms, because the checks fall between the
// starts of animations.
class WorkshopScreen : public EquipmentStage {
 protected:
  void SetUp() override {
    EquipmentStage::SetUp();
    // Item 20802 is what the hammer label counts, so the label starts at 3.
    bag({{20802, 3}});
  }
  std::shared_ptr<EquipmentScreen> open() {
    game::CtrlRegistry::open(game::EquipmentCtrl::NAME);
    advance(200);
    auto s = std::dynamic_pointer_cast<EquipmentScreen>(nav->activeScreen());
    EXPECT_TRUE(s);
    return s;
  }
  // Items with new guids are added to the output list; the message does not replace those already
  // there.
  void output(const std::vector<uint32_t>& guids) {
    std::vector<Item> items;
    for (uint32_t g : guids) items.push_back({.id = 30001, .guid = g, .pos = 1});
    dispatch(666, sync(items));
  }
  void pickedUp(uint32_t guid, int8_t cell) { dispatch(662, Body().u32(guid).i8(1).i8(cell).bytes()); }
  // The place each cell believes it has. After a removal it keeps gaps until the close-up, whereas
  // the order in the list is already dense.
  static std::vector<int32_t> indexes() {
    std::vector<int32_t> out;
    for (const auto& c : model().outputEquipmentClass) out.push_back(c->Index());
    return out;
  }
  static std::vector<int32_t> cellGuids() {
    std::vector<int32_t> out;
    for (const auto& c : model().outputEquipmentClass) out.push_back(c->data()->guid);
    return out;
  }
};

TEST_F(WorkshopScreen, TechniciansTakeTouchesOnlyInStateOneAndTechnicianFourOffersItsSummonInStateZero) {
  auto s = open();
  ASSERT_TRUE(s);
  // The summonable technician is numbered from 1, so 0 means that no summon button may be visible.
  auto check = [](const std::vector<int32_t>& states, int summonable) {
    const auto& techs = model().techItemClass;
    ASSERT_EQ(techs.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
      SCOPED_TRACE(i + 1);
      EXPECT_EQ(techs[i]->needindex(), static_cast<int32_t>(i) + 1);
      EXPECT_EQ(techs[i]->state(), states[i]);
      EXPECT_EQ(techs[i]->frame()->touchable(), states[i] == 1);
      EXPECT_EQ(techs[i]->filter() == nullptr, states[i] == 1);
      EXPECT_EQ(techs[i]->summonButton()->visible(), static_cast<int>(i) + 1 == summonable);
    }
  };
  check({1, 0, 0, 0, 0}, 4);
  // One byte sets the state of each technician in turn. The fourth gets 2, which takes no touches
  // and offers no summon either.
  dispatch(670, Body().i8(1).i8(1).i8(1).i8(2).i8(1).bytes());
  check({1, 1, 1, 2, 1}, 0);

  press(model().techItemClass[2]->frame());
  // A marker sent after the press. Once it has arrived, every earlier request has too, so the
  // count of 675 is final.
  protocal().equipmentRecharge(-1);
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(668) >= 1; }));
  ASSERT_EQ(server.count(675), 1u);
  EXPECT_EQ(server.received(675)[0].body, Body().i32(3).i8(0).bytes());
}

TEST_F(WorkshopScreen, CellsArriveInRowsOfFiveFlyToTheBoxInFiftyMsStepsAndCloseUpOnceTheLastAnswerIsOld) {
  output({1, 2, 3});
  auto s = open();
  ASSERT_TRUE(s);
  // The first three cells were built when the screen opened; these four are added to the open
  // screen and must continue the same rows.
  output({4, 5, 6, 7});
  ASSERT_EQ(cellGuids(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
  auto sixth = model().outputEquipmentClass[5];
  // Index 5 is column 0 of the second row, since 5 cells fill the first.
  EXPECT_EQ(sixth->x(), 0);
  EXPECT_EQ(sixth->y(), game::EquipmentOutPutItem::CELL);
  EXPECT_EQ(model().outputEquipmentClass[4]->x(), 4 * game::EquipmentOutPutItem::CELL);

  // The expected starts at 0, 50 and 100 ms rely on this counter beginning at 0.
  model().indexOut = 0;
  for (uint32_t g : {1u, 3u, 5u}) pickedUp(g, static_cast<int8_t>(g));
  ASSERT_EQ(s->flights().size(), 3u);
  EXPECT_EQ(cellGuids(), (std::vector<int32_t>{2, 4, 6, 7}));
  EXPECT_EQ(guidsOf(model().outputEquipData), (std::vector<int32_t>{2, 4, 6, 7}));
  // The icons leave from their cells, 0, 50 and 100 ms after the pick-up, each for one second.
  std::vector<double> startX;
  for (const auto& f : s->flights()) startX.push_back(f->x());
  // At 40 ms only the first icon has left. At 60 ms the second is under way and the third still
  // waits for 100 ms.
  advance(40, 1);
  EXPECT_NE(s->flights()[0]->x(), startX[0]);
  EXPECT_EQ(s->flights()[1]->x(), startX[1]);
  advance(20, 1);
  EXPECT_NE(s->flights()[1]->x(), startX[1]);
  EXPECT_EQ(s->flights()[2]->x(), startX[2]);
  // Still where they stood until 100 ms after the last answer, then closed up in arrival order.
  EXPECT_EQ(indexes(), (std::vector<int32_t>{1, 3, 5, 6}));
  // Now 110 ms after the last answer, so indexes 1, 3, 5 and 6 become 0, 1, 2 and 3.
  advance(50, 1);
  EXPECT_EQ(indexes(), (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(model().outputEquipmentClass[3]->x(), 3 * game::EquipmentOutPutItem::CELL);
  // The last icon starts at 100 ms and flies for 1000, so every flight has ended well before this
  // point.
  advance(1100);
  EXPECT_TRUE(s->flights().empty());
  EXPECT_EQ(guidsOf(model().equipmentData).size(), 3u);
}

TEST_F(WorkshopScreen, AnotherAnswerWithinTheHundredMsPutsTheCloseUpOff) {
  output({1, 2, 3});
  auto s = open();
  ASSERT_TRUE(s);
  dispatch(663, Body().u32(1).i8(1).bytes());
  advance(80, 1);
  dispatch(664, Body().u32(2).i8(1).bytes());
  advance(80, 1);
  // The first answer is 160 ms old but the second only 80, so guid 3 keeps index 2. After 30 more
  // ms the second is 110 ms old and the cell moves to 0.
  EXPECT_EQ(indexes(), (std::vector<int32_t>{2}));
  advance(30, 1);
  EXPECT_EQ(indexes(), (std::vector<int32_t>{0}));
}

TEST_F(WorkshopScreen, TheHammerCountFollowsTheBagAndAClosedWorkshopKeepsItsListWithoutCells) {
  output({1, 2});
  auto s = open();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->hammerLabel()->text(), "3");
  bag({{20802, 7}});
  EXPECT_EQ(s->hammerLabel()->text(), "7");

  press(s->getCloseBtn());
  advance(400);
  EXPECT_NE(nav->activeScreenID(), game::EquipmentCtrl::SCREEN_ID);
  EXPECT_TRUE(model().outputEquipmentClass.empty());
  EXPECT_TRUE(model().techItemClass.empty());
  EXPECT_FALSE(game::EquipmentCtrl::getInstance().screen());
  // With no cells to update, answers must still reach the model: guid 1 leaves the list, 3 joins
  // it, and the second technician's new state waits for the next opening.
  pickedUp(1, 0);
  output({3});
  dispatch(670, Body().i8(1).i8(1).i8(0).i8(0).i8(0).bytes());
  EXPECT_EQ(guidsOf(model().outputEquipData), (std::vector<int32_t>{2, 3}));

  auto again = open();
  ASSERT_TRUE(again);
  EXPECT_EQ(cellGuids(), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(model().techItemClass[1]->state(), 1);
}

}  // namespace
}  // namespace equiptest
