// The box screen on the headless stage: the grid's records, the tab gates and the bar's return, the card strip,
// the exclusive modes and their tap rules, one-key decomposition, the refreshes after answers and the grid's
// scroll position across rebuilds.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoxFixture.h"
#include "equipment/EquipInfoView.h"
#include "equipment/EquipmentCardAttrInfo.h"
#include "equipment/HighlLightBox.h"
#include "equipment/box/EquipmentRecastView.h"
#include "equipment/box/EquipmentRefineView.h"
#include "uikit/alert/Alert.h"
#include "uikit/widgets/MyLabel.h"

namespace equiptest {
namespace {

using game::EquipmentBoxScreen;
using game::SingleEmptyBox;
using game::SingleEquipment;

// Opens the box screen with a known set of items and checks how its tabs, card strip, modes and
// grid react to taps and server answers. The screen holds one tab view at a time and replaces it
// when the tab or the card changes, so the tests fetch it from the screen again after such a
// change. Taps on items go through the dispatcher's click event together with the place of the
// icon, 2 for the box and 3 for a worn slot. Answers and player updates refresh the slots, the
// stats and the grid, whose records are then read anew.
class BoxScreen : public BoxFixture {};

TEST_F(BoxScreen, TheGridShowsItemsByQualityThenOpenCellsThenLockedCellsWithTheirPrices) {
  // Qualities 2, 3, 6, 1, 0, 2, 3.
  dispatch(666, sync({{.id = 30001, .guid = 1},
                      {.id = 30002, .guid = 2},
                      {.id = 30003, .guid = 3},
                      {.id = 30004, .guid = 4},
                      {.id = 30005, .guid = 5},
                      {.id = 30001, .guid = 6},
                      {.id = 30002, .guid = 7}}));
  auto s = open();
  ASSERT_TRUE(s && s->equipmentBoxView);
  std::vector<int64_t> qualities;
  for (int i = 0; i < 7; ++i) {
    // Records hold display objects: an icon for each item, then an empty cell for each remaining
    // place. A record of the other kind casts to null.
    auto item = record(*s, i).object<SingleEquipment>();
    ASSERT_TRUE(item && item->edata()) << i;
    EXPECT_EQ(item->pos(), game::EquipmentModel::POS_BOX);
    qualities.push_back(item->edata()->pCsv->getInt("Csv_Quality"));
  }
  EXPECT_EQ(qualities, (std::vector<int64_t>{6, 3, 3, 2, 2, 1, 0}));
  // Seven items leave places 7 to 49. Ten cells are open, so 7 to 9 cost nothing, index 10 costs
  // (10 - 9) * 2 = 2 and index 49 costs 80.
  for (int i = 7; i < 50; ++i) {
    auto empty = record(*s, i).object<SingleEmptyBox>();
    ASSERT_TRUE(empty) << i;
    EXPECT_EQ(empty->type(), -1);
    EXPECT_EQ(empty->lock(), i >= 10) << i;
    EXPECT_EQ(empty->cost, i < 10 ? 0 : (i - 9) * 2) << i;
  }
  EXPECT_EQ(record(*s, 49).object<SingleEmptyBox>()->cost, 80);
  EXPECT_EQ(model().boxClass.size(), 50u);
  EXPECT_EQ(model().equipmentClass.size(), 7u);
  // The grid's cells draw their records: a locked cell shows its mark, an item cell its icon.
  auto cell = std::dynamic_pointer_cast<SingleEmptyBox>(s->equipmentBoxView->grid()->itemRendererAt(10));
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->lockMark()->visible());
  EXPECT_FALSE(cell->typePicture()->visible());
  auto first = std::dynamic_pointer_cast<SingleEmptyBox>(s->equipmentBoxView->grid()->itemRendererAt(0));
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->equip()->visible());
  // Guid 3 has quality 6, the highest, and so comes first although it was third in the message.
  EXPECT_EQ(first->equip()->edata()->guid, 3);
}

TEST_F(BoxScreen, TheTabGatesSendTheBarBackAndRebuildTheTabLastAccepted) {
  auto s = open();
  ASSERT_TRUE(s && s->equipmentBoxView);
  // Lowered after opening: the gate reads the level at the moment of the tab change.
  player().Player_Level = 49;
  const int built = s->viewsBuilt();
  s->tabBar()->setSelectedIndex(1);
  EXPECT_TRUE(toasted("人物等级不足，等级需要达到50级才可进入。"));
  EXPECT_EQ(s->tabBar()->selectedIndex(), 0);
  // A refused tab sends the bar back to the last accepted one, and that return runs through the
  // normal tab change. The box view is therefore a new object, and pointers to the old one are
  // stale.
  EXPECT_EQ(s->viewsBuilt(), built + 1) << "the box tab built afresh";
  ASSERT_TRUE(s->equipmentBoxView);
  EXPECT_FALSE(s->equipmentRefineView);

  player().Player_Level = 64;
  s->tabBar()->setSelectedIndex(2);
  EXPECT_TRUE(toasted("人物等级不足，等级需要达到65级才可进入。"));
  EXPECT_EQ(s->tabBar()->selectedIndex(), 0);
  // Level 64 passes the gate of 50 but fails that of 65. The refusal just before left tab 0 as the
  // last accepted, and this change replaces it.
  s->tabBar()->setSelectedIndex(1);
  EXPECT_EQ(s->lastTab(), 1);
  EXPECT_TRUE(s->equipmentRefineView);
  EXPECT_FALSE(s->equipmentBoxView);
  EXPECT_FALSE(s->equipmentRecastView);
  // Exactly 65 is enough, as the gate includes its own level.
  player().Player_Level = 65;
  s->tabBar()->setSelectedIndex(2);
  EXPECT_TRUE(s->equipmentRecastView);
  EXPECT_FALSE(s->equipmentRefineView);
}

TEST_F(BoxScreen, TheStripListsPurpleToOrangeCardsAndARetapRebuildsNothing) {
  dispatch(666, sync({{.id = 30001, .guid = 1, .card = 21, .pos = 3}}));
  auto s = open();
  ASSERT_TRUE(s && s->cardStrip());
  // Four cards exist, but the white 11 and the blue 12 are left out.
  ASSERT_EQ(s->cardStrip()->dataProvider()->length(), 2);
  const auto chosen = model().defaultCard;
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen, s->cardStrip()->dataProvider()->getItemAt(0).object<game::Card>());
  s->equipmentBoxView->toggleCharge();
  // Lets the mode stay off only if the strip chose a card other than 21, the one wearing the
  // weapon. The check after the retap compares with the value actually reached.
  ASSERT_TRUE(s->equipmentBoxView->chargeMode() || chosen->Card_Guid != 21);
  const int built = s->viewsBuilt();
  const bool mode = s->equipmentBoxView->chargeMode();
  // Index 0 is already selected, so neither the view count nor the mode may change.
  s->cardStrip()->setSelectedIndex(0);
  EXPECT_EQ(s->viewsBuilt(), built);
  EXPECT_EQ(s->equipmentBoxView->chargeMode(), mode) << "the modes stay";
  s->cardStrip()->setSelectedIndex(1);
  EXPECT_EQ(s->viewsBuilt(), built + 1);
  EXPECT_NE(model().defaultCard, chosen);
  // Choosing the other card builds a new box view, which starts without a mode.
  EXPECT_FALSE(s->equipmentBoxView->chargeMode());
}

TEST_F(BoxScreen, ChargeAndDecomposeModesExcludeEachOther) {
  auto s = open();
  ASSERT_TRUE(s && s->equipmentBoxView);
  // This reference stays good because the test changes neither the tab nor the card.
  auto& v = *s->equipmentBoxView;
  v.toggleCharge();
  EXPECT_FALSE(v.chargeMode()) << "no card wears anything: no mode, no text";
  EXPECT_TRUE(toasts().empty());
  dispatch(666, sync({{.id = 30001, .guid = 1, .card = 21, .pos = 3}}));
  v.toggleCharge();
  EXPECT_TRUE(v.chargeMode());
  EXPECT_EQ(v.chargeButton()->label(), "取消充能");
  // Each mode pulses the area it acts on: the worn slots for charging, the grid for decomposing.
  EXPECT_TRUE(s->_userEquipmentView()->highlight()->pulsing());
  // A mode is never swapped for the other directly. The running one must be switched off first,
  // and the refused tap leaves both as they were.
  v.toggleDecompose();
  EXPECT_TRUE(toasted("请先取消装备充能"));
  EXPECT_FALSE(v.decomposeMode());
  v.toggleCharge();
  EXPECT_EQ(v.chargeButton()->label(), "装备充能");
  EXPECT_FALSE(s->_userEquipmentView()->highlight()->pulsing());
  v.toggleDecompose();
  EXPECT_TRUE(v.decomposeMode());
  EXPECT_EQ(v.decomposeButton()->label(), "取消分解");
  EXPECT_TRUE(v.gridHighlight()->pulsing());
  v.toggleCharge();
  EXPECT_TRUE(toasted("请先取消装备分解"));
  EXPECT_FALSE(v.chargeMode());
}

TEST_F(BoxScreen, ChargeTapsAreCheckedForEnergyThenTheTopLevelThenThePlace) {
  dispatch(666, sync({{.id = 30001, .guid = 1, .card = 22, .pos = 3},
                      {.id = 30002, .guid = 2, .card = 22, .level = 20, .pos = 3},
                      {.id = 30001, .guid = 3}}));
  auto s = open();
  ASSERT_TRUE(s && s->equipmentBoxView);
  s->equipmentBoxView->toggleCharge();
  ASSERT_TRUE(s->equipmentBoxView->chargeMode());
  // Without energy, both the item at its top level and the box item get the energy text, which
  // shows that this check comes before the other two.
  model().totalPower = 0;
  click(box().getUserEquipData(2), 3);
  click(box().getBoxEquipData(3), 2);
  const auto shown = toasts();
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                          [](const auto& t) {
                            return t.find("没有能量供给充能了，分解装备可获得能量哟！") != std::string::npos;
                          }),
            2);
  model().totalPower = 50;
  click(box().getUserEquipData(2), 3);
  EXPECT_TRUE(toasted("该装备已达到满级，无法充能了！"));
  click(box().getBoxEquipData(3), 2);
  EXPECT_TRUE(toasted("装备充能只可给身上穿的装备充能。"));
  // None of the four refused taps may have sent a charge. The next tap passes all checks and sends
  // only the item's guid.
  EXPECT_TRUE(sentOnly(668, 0));
  click(box().getUserEquipData(1), 3);
  ASSERT_TRUE(got(668));
  EXPECT_EQ(server.received(668)[0].body, Body().i32(1).bytes());
}

TEST_F(BoxScreen, DecomposeModeIgnoresWornItemsAndTheOtherTapsOpenTheDetailPopup) {
  dispatch(666, sync({{.id = 30001, .guid = 1, .card = 22, .pos = 3}, {.id = 30005, .guid = 5}}));
  auto s = open();
  ASSERT_TRUE(s && s->equipmentBoxView);
  click(box().getBoxEquipData(5), 2);
  auto popup = s->equipmentBoxView->popup();
  ASSERT_TRUE(popup);
  // The popup hangs on the screen and not on the box view, though the view keeps track of it.
  EXPECT_EQ(popup->parent(), s.get());
  click(box().getUserEquipData(1), 3);
  EXPECT_TRUE(popup->isDisposed()) << "one popup at a time";
  ASSERT_TRUE(s->equipmentBoxView->popup());
  // From here a tap acts on the item instead of opening its detail. The worn item is tapped first,
  // so a wrongly sent request would come ahead of the one for guid 5.
  s->equipmentBoxView->toggleDecompose();
  click(box().getUserEquipData(1), 3);
  click(box().getBoxEquipData(5), 2);
  ASSERT_TRUE(got(664));
  // The item's guid with a 0 byte decomposes a single item; the one-key request sends guid 0 with
  // a 1.
  EXPECT_EQ(server.received(664)[0].body, Body().i32(5).i8(0).bytes());
  EXPECT_TRUE(sentOnly(664, 1));
}

TEST_F(BoxScreen, OneKeyDecompositionAsksFirstAndOnlyWhenABelowBlueItemIsFree) {
  // Neither item qualifies: the first is of quality 3, blue, and the second is below blue but
  // locked.
  dispatch(666, sync({{.id = 30002, .guid = 1}, {.id = 30001, .guid = 2, .lock = 1}}));
  auto s = open();
  ASSERT_TRUE(s && s->equipmentBoxView);
  s->equipmentBoxView->oneKeyDecompose();
  EXPECT_TRUE(toasted("没有可分解的装备！（锁定装备不可分解，蓝色品质以上只能单件分解）"));
  EXPECT_FALSE(game::Alert::isOpen());
  // An unlocked item of quality 0 joins the two, and that one is enough for the question to
  // appear.
  dispatch(666, sync({{.id = 30005, .guid = 3}}));
  s->equipmentBoxView->oneKeyDecompose();
  EXPECT_EQ(dialog(), "您确定要将装备箱中未锁定的蓝色品质以下装备全部分解吗？");
  advance(400);
  press(game::Alert::okButton());
  ASSERT_TRUE(got(664));
  EXPECT_EQ(server.received(664)[0].body, Body().i32(0).i8(1).bytes());
}

TEST_F(BoxScreen, AnswersRefreshTheSlotsTheStatsAndTheGrid) {
  dispatch(666, sync({{.id = 30001, .guid = 1, .pos = 2}, {.id = 30002, .guid = 2, .pos = 2}}));
  auto s = open();
  ASSERT_TRUE(s && s->equipmentBoxView);
  const auto card = model().defaultCard;
  ASSERT_TRUE(card);
  // Either card of the strip may be the chosen one, so the answers below are built with its actual
  // guid.
  const int32_t guid = static_cast<int32_t>(card->Card_Guid);
  // Worn: the icon over its slot, the stat panel's physical attack, the item gone from the grid.
  Body worn;
  worn.i8(0).raw(Item{.id = 30001, .guid = 1, .card = guid, .pos = 3}.bytes());
  dispatch(667, worn.bytes());
  ASSERT_EQ(model().userEquipClass.size(), 1u);
  EXPECT_TRUE(s->_userEquipmentView()->filled(0));
  EXPECT_EQ(s->equipmentBoxView->attrInfo()->labels()[0]->text(), "100");
  // Two items were in the box; the worn one has left the grid and guid 2 remains.
  EXPECT_EQ(model().equipmentClass.size(), 1u);
  // Charged: the worn icon's level.
  dispatch(668, Body().i8(1).u32(1).i8(4).u32(0).bytes());
  EXPECT_EQ(model().userEquipClass[0]->levelLabel()->text(), "+4");
  // A box item locked: its record in the rebuilt grid.
  dispatch(665, Body().u32(2).i8(1).bytes());
  // Guid 2 is the only box item left, so it is record 0. It is read after the answer because the
  // rebuild makes new records.
  EXPECT_EQ(record(*s, 0).object<SingleEquipment>()->lock(), 1);
  // Cells bought: the player update opens them.
  player().Player_EquipGridNum = 13;
  game::GameDispatcher::getInstance().dispatch(game::PlayerCtrl::UPDATE_PLAYERDATA);
  EXPECT_EQ(model().openBoxNum, 13);
  // With 13 cells open, index 12 is the last open one and index 13 the first locked.
  EXPECT_FALSE(record(*s, 12).object<SingleEmptyBox>()->lock());
  EXPECT_TRUE(record(*s, 13).object<SingleEmptyBox>()->lock());
  // Taken off: the slot empties and the item is back in the grid.
  Body off;
  // A leading 1 marks an item taken off, where 0 marked one put on. The item now carries no card,
  // so the card's guid follows it separately.
  off.i8(1).raw(Item{.id = 30001, .guid = 1, .pos = 2, .index = 1}.bytes()).i32(guid).i32(0);
  dispatch(667, off.bytes());
  EXPECT_TRUE(model().userEquipClass.empty());
  EXPECT_FALSE(s->_userEquipmentView()->filled(0));
  EXPECT_EQ(model().equipmentClass.size(), 2u);
}

// The chosen card is shown before the box view exists: its stat panel still opens with the worn items' sums.
TEST_F(BoxScreen, TheStatPanelOpensWithTheChosenCardsWornItems) {
  // Both cards of the strip wear a weapon: whichever the strip chooses first.
  dispatch(666, sync({{.id = 30001, .guid = 1, .card = 21, .pos = 3},
                      {.id = 30001, .guid = 3, .card = 22, .pos = 3},
                      {.id = 30002, .guid = 2, .pos = 2}}));
  auto s = open();
  ASSERT_TRUE(s && s->equipmentBoxView);
  ASSERT_TRUE(model().defaultCard);
  EXPECT_EQ(s->equipmentBoxView->attrInfo()->labels()[0]->text(), "100");
}

TEST_F(BoxScreen, AGridRebuildKeepsTheScrollPosition) {
  auto s = open();
  ASSERT_TRUE(s && s->equipmentBoxView);
  auto grid = s->equipmentBoxView->grid();
  advance(50);
  // The content is at least 13 * 90 = 1170 high. The range must leave room for position 200, or
  // the check at the end would prove nothing.
  EXPECT_GE(grid->maxVerticalScrollPosition(), 13 * 90 - game::EquipmentBoxView::GRID_H);
  grid->setVerticalScrollPosition(200);
  advance(50);
  s->equipmentBoxView->refreshBox();
  advance(50);
  EXPECT_EQ(grid->verticalScrollPosition(), 200);
}

TEST_F(BoxScreen, WithoutACardThePanelSaysSoAndOnlyATabChangeBuildsTheGrid) {
  // Replaces the fixture's cards with the white and the blue one, neither of which the strip
  // lists. No card is chosen, and so no box view is built on opening.
  fill({{11, 101}, {12, 103}});
  auto s = open();
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->cardStrip());
  EXPECT_FALSE(s->equipmentBoxView);
  EXPECT_EQ(s->_userEquipmentView()->nameLabel()->text(), "无卡牌");
  EXPECT_TRUE(s->_userEquipmentView()->noCardText()->visible());
  EXPECT_FALSE(model().defaultCard);
  // One level short of the first gate. The refusal sends the bar back to tab 0, and that change
  // builds the view even without a card.
  player().Player_Level = 49;
  s->tabBar()->setSelectedIndex(1);
  EXPECT_TRUE(s->equipmentBoxView) << "the bar's return to the box tab builds it";
}

TEST_F(BoxScreen, TheReturnButtonLeadsToTheWorkshopAndTheLabelsFollowThePlayer) {
  player().Player_Gold = 123456;
  player().Player_Money = 88;
  auto s = open();
  ASSERT_TRUE(s);
  // From ten thousand on, the amount is shown in units of 万 with one decimal: 123456 / 10000 gives
  // 12.3. The 88 below it stays as it is.
  EXPECT_EQ(s->goldText()->text(), "12.3万");
  EXPECT_EQ(s->moneyText()->text(), "88");
  player().Player_EquipPower = 77;
  game::GameDispatcher::getInstance().dispatch(game::PlayerCtrl::UPDATE_PLAYERDATA);
  EXPECT_EQ(s->equipmentBoxView->powerLabel()->text(), "77");
  EXPECT_FALSE(s->getCloseBtn());
  press(s->getBackBtn());
  // The change of screen takes time, so frames are run until the workshop is active, for at most
  // 100 * 16 = 1600 ms.
  for (int i = 0; i < 100 && nav->activeScreenID() != game::EquipmentCtrl::SCREEN_ID; ++i) advance(16);
  EXPECT_EQ(nav->activeScreenID(), game::EquipmentCtrl::SCREEN_ID);
}

}  // namespace
}  // namespace equiptest
