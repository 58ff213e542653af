// The mixed rooms (buttons, exit, rate lines, claim) and the domain rooms (cell states, tier 2's rate, the
// rush label, the counter, the tier kept across openings, the range before every challenge, the claim).
#include <gtest/gtest.h>

#include "arena/ArenaCtrl.h"
#include "arena/rooms/DuelAreanView.h"
#include "arena/rooms/HeroView.h"
#include "arena/rooms/MarsView.h"
#include "arena/rooms/PeakView.h"
#include "arena/rooms/RoomInfoPanel.h"
#include "arena/rooms/RoomListItem.h"
#include "arena/rooms/RoomsFixture.h"
#include "arena/rooms/StrongDuleAreanView.h"
#include "arena/rooms/ViagraView.h"

namespace arenatest {
namespace {

using game::ArenaModel;
using game::DuelAreanView;
using game::RoomCell;
using game::StrongDuleAreanView;

// One 502 row: an empty room, or a player leading a card.
struct Room {
  int32_t id = 0;
  int32_t actor = 0;  // 0: empty
  int32_t card = 101;
  std::string name = "客";
};

// Writes a count, then an id and a 0/1 flag for each room. The occupant's fields follow only after
// a flag of 1, so {7} becomes just 7, 0 and an empty vector becomes a single 0. The values are
// positional: one too many or too few shifts whatever is read after it.
Bytes roomList(const std::vector<Room>& rooms) {
  Body b;
  b.i32(static_cast<int32_t>(rooms.size()));
  for (const auto& r : rooms) {
    b.i32(r.id).i32(r.actor ? 1 : 0);
    if (r.actor)
      b.i32(0).i32(r.actor).str(r.name).i32(60).i32(1).i32(2).i32(16).i32(0).i32(r.card).i32(8000).i32(0).i32(0);
  }
  return b.bytes();
}

class Mixed : public RoomsFixture {
 protected:
  // The view goes before the base fixture does. It is null if open() never ran, and it may already
  // be disposed, since the first test disposes its views itself, so dispose() has to bear a second
  // call.
  void TearDown() override {
    if (view) view->dispose();
    view.reset();
    RoomsFixture::TearDown();
  }
  // As the arena screen opens tab 1.
  void open() {
    // Type and room id go into the model before the view is constructed, and the id is computed
    // once per open().
    model().curRoomType = ArenaModel::ROOMTYPE_MIXED;
    model().curRoomId = ArenaModel::getCurDuelRoomId();
    view = std::make_shared<DuelAreanView>();
    stage().addChild(view);
  }
  // Takes an index from 0 to 2; buttons() gathers the three states so that a case can compare them
  // in one go.
  bool enabled(size_t d) const { return view->difficultyButtons()[d]->isEnabled(); }
  std::vector<bool> buttons() const { return {enabled(0), enabled(1), enabled(2)}; }
  std::shared_ptr<DuelAreanView> view;
};

TEST_F(Mixed, ButtonsAndExitFollowTheRoomHeld) {
  struct Case {
    const char* what;
    int32_t type, room, lv;
    bool exit;
    std::vector<bool> buttons;
    std::string roomLine, rewardLine;
  };
  // Rooms 6 and 7 are both held at difficulty 1, but only room 6 lies in the player's band, so
  // only there is the middle button disabled. Type 3 means no room is held: no exit button and a
  // rate of 0.
  const Case cases[] = {
      {"none", 3, 0, 0, false, {true, true, true}, "所在房间：未占领", "奖励状态：0荣誉/分钟"},
      {"own band, difficulty 1", 2, 6, 1, true, {true, false, true}, "所在房间：痛苦角斗场", "奖励状态：12荣誉/分钟"},
      {"another band", 2, 7, 1, true, {true, true, true}, "所在房间：痛苦角斗场", "奖励状态：12荣誉/分钟"},
      {"a domain room", 0, 12, 1, true, {true, true, true}, "所在房间：" + model().tabArr[3], "奖励状态：112荣誉/分钟"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The state arrives before the view is built, so these checks cover what a view shows on
    // opening, not how it reacts to a later message.
    duel(c.type, c.room, c.lv, 3);
    open();
    EXPECT_EQ(view->exitButton()->visible(), c.exit);
    EXPECT_EQ(buttons(), c.buttons);
    EXPECT_EQ(view->infoPanel()->roomLabel()->text(), c.roomLine);
    EXPECT_EQ(view->infoPanel()->rewardLabel()->text(), c.rewardLine);
    EXPECT_EQ(view->infoPanel()->timesLabel()->text(), "挑战次数：3/5");
    // Every case with an exit button holds difficulty 1, so the button must lie between the left
    // edges of buttons 1 and 2.
    if (c.exit) {
      EXPECT_DOUBLE_EQ(view->exitButton()->scaleX(), DuelAreanView::EXIT_SCALE);
      EXPECT_GT(view->exitButton()->x(), view->difficultyButtons()[1]->x()) << "on the held difficulty";
      EXPECT_LT(view->exitButton()->x(), view->difficultyButtons()[2]->x());
    }
    view->dispose();
  }
  EXPECT_EQ(model().type, 1);
}

// Three rates are fixed when the view is built, while the room id and difficulty of a challenge
// are put together when it is sent.
TEST_F(Mixed, RateLinesAreFixedAtBuildAndExitAndChallengeSendTheirBodies) {
  duel(0, 12, 0, 3);
  open();
  EXPECT_EQ(view->rateLabels()[0]->text(), "占领后11荣誉/分钟，持续2小时");
  EXPECT_EQ(view->rateLabels()[2]->text(), "占领后13荣誉/分钟，持续2小时");
  // A new level followed by a fresh room state would be the occasion to rewrite the lines; the
  // text must stay as it was.
  player().Player_Level = 30;
  duel(0, 12, 0, 3);
  EXPECT_EQ(view->rateLabels()[0]->text(), "占领后11荣誉/分钟，持续2小时") << "the band of the build";

  view->exitRoom();
  view->challenge(2);
  EXPECT_EQ(model().curRoomDiffcult, 2);
  flush();
  // The count is asserted first because indexing an empty list of received messages would be
  // undefined behaviour.
  ASSERT_EQ(server.count(508), 1u);
  EXPECT_EQ(server.received(508)[0].body, Body().i32(2).bytes()) << "room kind 2 even from a domain room";
  ASSERT_EQ(server.count(504), 1u);
  EXPECT_EQ(server.received(504)[0].body, Body().i32(2).i32(6).i32(2).bytes());
}

// The view compares against the honour it stored at its last refresh, not the player's current
// value. Raising the honour to 40 therefore changes nothing until the next room state arrives.
TEST_F(Mixed, TheClaimIsGuardedByTheHonourOfTheLastRefresh) {
  duel(3, 0, 0, 5);
  open();
  const auto& claim = view->infoPanel()->claimButton();
  EXPECT_FALSE(claim->isEnabled());
  view->claim();
  player().Player_ArenaHonour = 40;
  view->claim();
  flush();
  EXPECT_EQ(server.count(506), 0u) << "the honour read at the last refresh was 0";
  duel(3, 0, 0, 5);
  EXPECT_TRUE(claim->isEnabled());
  EXPECT_EQ(view->infoPanel()->honourLabel()->text(), "累积荣誉\n40");
  // Room states may have been asked for before this point, so the check counts one more than
  // before instead of a fixed total.
  const size_t before = server.count(501);
  view->claim();
  flush();
  EXPECT_EQ(server.count(506), 1u);
  EXPECT_TRUE(peer::pumpUntil([&] { return server.count(501) == before + 1; })) << "the room state follows the claim";
}

class Domain : public RoomsFixture {
 protected:
  void SetUp() override {
    RoomsFixture::SetUp();
    player().Player_Rank = 16;
    // The state each domain test starts from: no room held (the first number) and the 2 that the
    // panel shows as 2/5.
    dispatch(509, Body().i32(0).i32(0).i32(2).bytes());
  }
  void TearDown() override {
    if (view) view->dispose();
    view.reset();
    RoomsFixture::TearDown();
  }
  void open() {
    // No tier is chosen here; the view picks it from what the model kept, which is what the
    // reopening test relies on.
    model().curRoomType = ArenaModel::ROOMTYPE_DOMAIN;
    view = std::make_shared<StrongDuleAreanView>();
    stage().addChild(view);
  }
  void close() {
    view->dispose();
    view.reset();
  }
  // The 502 bodies received, as (first, last).
  std::vector<std::pair<int32_t, int32_t>> ranges() {
    flush();
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& r : server.received(502)) {
      game::Order o(r.body);
      // The first number is read into a local because C++ leaves the order of function arguments
      // open; two reads inside one call could swap the ends of the range.
      const int32_t a = o.readInt();
      out.emplace_back(a, o.readInt());
    }
    return out;
  }
  template <class T>
  T* tier() const {
    // Null when another tier's class is showing. The pointer is borrowed from the view, so fetch
    // it again after changing tabs or reopening.
    return dynamic_cast<T*>(view->tierView().get());
  }
  std::shared_ptr<RoomCell> listCell(const std::shared_ptr<platform::List>& list, int i) {
    // One frame passes first so that the list can create its item renderers. The result is null if
    // there is none at that index.
    advance(16);
    auto r = std::dynamic_pointer_cast<game::RoomListItem>(list->itemRendererAt(i));
    return r ? r->cell() : nullptr;
  }
  std::shared_ptr<StrongDuleAreanView> view;
};

TEST_F(Domain, CellsShowTheirRoomsThreeStates) {
  open();
  view->tabs()->setSelectedIndex(2);
  // Actor 500 is the player's own id, 900 a rival's, and room 7 is empty: one row for each state
  // of a cell.
  dispatch(502, roomList({{5, 500, 101, "我"}, {6, 900, 102, "敌"}, {7}}));
  auto* hero = tier<game::HeroView>();
  ASSERT_TRUE(hero);
  auto own = listCell(hero->list(), 0), other = listCell(hero->list(), 1), empty = listCell(hero->list(), 2);
  ASSERT_TRUE(own && other && empty);
  EXPECT_EQ(own->button()->label(), "已占领");
  EXPECT_FALSE(own->button()->isEnabled());
  EXPECT_TRUE(own->button()->filter());
  EXPECT_EQ(other->button()->label(), "挑 战");
  EXPECT_TRUE(other->button()->isEnabled());
  EXPECT_EQ(other->nameLabel()->text(), "敌");
  EXPECT_EQ(other->levelLabel()->text(), "等级：60");
  EXPECT_EQ(other->powerLabel()->text(), "战力：8000");
  EXPECT_EQ(other->rankLabel()->text(), "军衔：B16");
  EXPECT_FALSE(other->noHead()->visible());
  EXPECT_EQ(empty->button()->label(), "占 领");
  EXPECT_TRUE(empty->noHead()->visible());
  EXPECT_EQ(empty->nameLabel()->text(), "");
  EXPECT_EQ(empty->levelLabel()->text(), "等级：---");
  EXPECT_EQ(empty->rankLabel()->text(), "军衔：---");
  // The fixture's domain rates read as 100 plus the room id, so 107 belongs to room 7.
  EXPECT_EQ(empty->rateLabel()->text(), "奖励状态: 107荣誉/分钟");
  EXPECT_EQ(view->counter()->text(), "房间2/3");
  EXPECT_FALSE(view->infoPanel()->wide()) << "tier 3 puts the panel beside the list";
}

TEST_F(Domain, TierTwoSharesTheFirstRoomsRateAndAnEmptyListLeavesItsCells) {
  open();
  view->tabs()->setSelectedIndex(1);
  auto* mars = tier<game::MarsView>();
  ASSERT_TRUE(mars);
  EXPECT_TRUE(view->infoPanel()->wide());
  // Rooms 3 and 4 would show 103 and 104 by their own ids; all three cells must show room 2's 102.
  dispatch(502, roomList({{2, 900, 101, "甲"}, {3}, {4, 901, 101, "乙"}}));
  for (const auto& item : mars->items()) EXPECT_EQ(item->cell()->rateLabel()->text(), "奖励状态: 102荣誉/分钟");
  dispatch(502, roomList({}));
  for (const auto& item : mars->items()) {
    // An empty list resets the rate to 0 but leaves each cell its room and its name.
    EXPECT_EQ(item->cell()->rateLabel()->text(), "奖励状态: 0荣誉/分钟");
    ASSERT_TRUE(item->cell()->room());
  }
  EXPECT_EQ(mars->items()[0]->cell()->nameLabel()->text(), "甲") << "cells without rows keep what they showed";
  EXPECT_EQ(view->counter()->text(), "房间0/0");
}

TEST_F(Domain, TheRushLabelStandsInTiersOneToThreeOnlyWithAStoredLevel) {
  open();
  dispatch(502, roomList({{1, 900, 107, "橙"}}));
  EXPECT_EQ(tier<game::PeakView>()->cell()->rushShown(), 0) << "no level stored yet";
  // Stores level 3 for actor 900. The same room list is then sent again, and the label is checked
  // after that.
  dispatch(882, Body().i32(900).i32(0).i32(3).bytes());
  dispatch(502, roomList({{1, 900, 107, "橙"}}));
  EXPECT_EQ(tier<game::PeakView>()->cell()->rushShown(), 3);
  view->tabs()->setSelectedIndex(1);
  dispatch(502, roomList({{2, 900, 107, "橙"}}));
  EXPECT_EQ(tier<game::MarsView>()->items()[0]->cell()->rushShown(), 3);
  view->tabs()->setSelectedIndex(3);
  dispatch(502, roomList({{11, 900, 107, "橙"}}));
  auto cell = listCell(tier<game::ViagraView>()->grid(), 0);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->rushShown(), 0) << "tiers 4 and 5 show no rush label";
  EXPECT_FALSE(cell->levelLabel());
}

TEST_F(Domain, TheTierShownLastOpensAgainAndEachShowingAsksItsRange) {
  open();
  EXPECT_EQ(model().type, 2);
  view->tabs()->setSelectedIndex(3);
  // A tab whose list never arrives is not remembered, so a reopened view would not start on it.
  EXPECT_EQ(model().strongType, 0) << "kept only once the list arrives";
  dispatch(502, roomList({{11}, {12, 900}}));
  EXPECT_EQ(model().strongType, 3);
  close();
  open();
  EXPECT_EQ(view->tabs()->selectedIndex(), 3);
  ASSERT_TRUE(tier<game::ViagraView>());
  // One request for the first opening, one for the tab change and one for the reopening, which
  // goes straight to 11 to 30.
  EXPECT_EQ(ranges(), (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {11, 30}, {11, 30}}));

  view->tabs()->setSelectedIndex(4);
  std::vector<Room> fifty;
  // Ids 31 to 80 make fifty rooms; those below 43 are occupied, 31 to 42, hence 12/50.
  for (int32_t id = 31; id <= 80; ++id) fifty.push_back({id, id < 43 ? 1000 + id : 0});
  dispatch(502, roomList(fifty));
  EXPECT_EQ(view->counter()->text(), "房间12/50");
  auto* grid = tier<game::ViagraView>();
  // The same class serves tab indexes 3 and 4, so a successful cast does not tell which is
  // showing; tabIndex() does.
  EXPECT_EQ(grid->tabIndex(), 4);
  EXPECT_EQ(grid->grid()->dataProvider()->length(), 50);
}

TEST_F(Domain, EveryCellTapAsksTheRangeFirstThenChallengesTheRoom) {
  open();
  view->tabs()->setSelectedIndex(2);
  dispatch(502, roomList({{5, 900}, {6}}));
  auto cell = listCell(tier<game::HeroView>()->list(), 1);
  ASSERT_TRUE(cell);
  platform::Event tap(platform::Button::TRIGGERED);
  cell->button()->dispatchEvent(tap);
  EXPECT_EQ(ranges().back(), (std::pair<int32_t, int32_t>{5, 10}));
  ASSERT_EQ(server.count(504), 1u);
  // A domain challenge sends kind 0 and the room id, with -1 where a mixed room sends its
  // difficulty.
  EXPECT_EQ(server.received(504)[0].body, Body().i32(0).i32(6).i32(-1).bytes());

  exp30Full();
  view->onCellTap(cell->room());
  // The four are the opening, the tab change, the tap and this refused call. The range goes out
  // before the bag is checked, so only the 504 is held back.
  EXPECT_EQ(ranges().size(), 4u) << "asked even when the bag check refuses";
  EXPECT_EQ(server.count(504), 1u);
}

TEST_F(Domain, TheClaimFollowsTheRankHonourAndTheLinesWithNoRoomHeld) {
  open();
  const auto& panel = *view->infoPanel();
  EXPECT_EQ(panel.roomLabel()->text(), "所在房间：未占领");
  EXPECT_EQ(panel.rewardLabel()->text(), "奖励状态：0荣誉/分钟");
  EXPECT_EQ(panel.timesLabel()->text(), "挑战次数：2/5");
  EXPECT_FALSE(panel.claimButton()->isEnabled());
  player().Player_RankHonour = 30;
  // Assigning the field notifies nobody; this event is what makes the panel read the honour again.
  game::GameDispatcher::getInstance().dispatch("Player_RankHonour");
  EXPECT_TRUE(panel.claimButton()->isEnabled());
  EXPECT_EQ(panel.honourLabel()->text(), "累积荣誉\n30");
  view->claim();
  flush();
  EXPECT_EQ(server.count(511), 1u);
  // Room 12 is now held, so the panel changes without the view being reopened.
  dispatch(509, Body().i32(12).i32(0).i32(1).bytes());
  EXPECT_EQ(panel.roomLabel()->text(), "所在房间：" + model().tabArr[3]);
  EXPECT_EQ(panel.rewardLabel()->text(), "奖励状态：112荣誉/分钟");
}

}  // namespace
}  // namespace arenatest
