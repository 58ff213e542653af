// The full-war screens headless over the dev pack: the open by screen number, the counter and its price, the
// cells and their checks, the advice and its setting, the own figures and the camp bar, and both overlays.
#include <gtest/gtest.h>

#include "FullWarFixture.h"
#include "arena/ArenaModel.h"
#include "campwar/fullwar/CampProgressBar.h"
#include "campwar/fullwar/FullWarCtrl.h"
#include "campwar/fullwar/FullWarPanelScreen.h"
#include "campwar/fullwar/KillListView.h"
#include "campwar/fullwar/WarEnemyView.h"
#include "campwar/fullwar/WarItemRender.h"
#include "campwar/fullwar/WarNextEnemyView.h"
#include "campwar/fullwar/WarSelfInfoView.h"
#include "campwar/fullwar/WarTribelItemRender.h"
#include "campwar/fullwar/WarriorRankView.h"
#include "platform/controls/ListCollection.h"
#include "session/net/Order.h"
#include "uikit/settings/SystemCtrl.h"

namespace fullwartest {
namespace {

using game::FullWarView;

class FullWarScreen : public FullWarFixture {
 protected:
  // The day: a player, an NPC lost against and a player; two met, one to come.
  void deal(int32_t limit = 30, int32_t kills = 0, int32_t defences = 0) {
    // The number after an opponent is the result: 2 is a loss, 1 earns the perfect mark in the met
    // list, and a cell without a number can still be attacked. The three lists are the current
    // cells, those met and those to come.
    dispatch(481, warUpdate(limit, {{someone(7, "甲")}, {npc(10901), 2}, {someone(8, "乙")}},
                            {{someone(5, "丁"), 1}, {npc(10902), 2}}, {someone(9, "丙")}));
    // Sent with the list because the counter stays empty until the own record is in.
    dispatch(486, ownRecord(kills, defences));
  }
  static game::KillItemView& cell(const std::shared_ptr<FullWarView>& v, int i) { return *v->killList()->cell(i); }
};

TEST_F(FullWarScreen, TheScreenNumberChoosesTheScreenAndNoDataKeepsTheMainOne) {
  openWar({});
  EXPECT_EQ(active(), game::ScreenManager::FULL_WAR_SCREEN);
  std::vector<int32_t> ids;
  // Only these three requests are compared, in the order they arrived; other traffic during the
  // opening does not disturb the check.
  for (const auto& r : server.received())
    if (r.id == 486 || r.id == 485 || r.id == 481) ids.push_back(r.id);
  EXPECT_EQ(ids, (std::vector<int32_t>{486, 485, 481}));
  game::CtrlRegistry::open("FullWarCtrl", int32_t{2});
  waitFor(game::ScreenManager::FULL_WARRANK_SCREEN);
  auto boardScreen = screen<game::FullWarPanelScreen<game::WarriorRankView>>();
  ASSERT_TRUE(boardScreen);
  press(boardScreen->panel()->closeButton());
  waitFor(game::ScreenManager::FULL_WAR_SCREEN);
  game::CtrlRegistry::open("FullWarCtrl", int32_t{3});
  waitFor(game::ScreenManager::FULL_WARLIST_SCREEN);
  game::CtrlRegistry::open("FullWarCtrl", int32_t{1});
  waitFor(game::ScreenManager::FULL_WAR_SCREEN);
}

TEST_F(FullWarScreen, TheTitleFollowsTheLevelBorders) {
  // Each title is tried at both ends of its range. A level named by two titles belongs to the
  // higher one: 19 is still in the first range, 20 already in the second, although the first title
  // ends in Lv20.
  const std::pair<int32_t, const char*> rows[] = {{1, "新手场(Lv1-Lv20)"},      {19, "新手场(Lv1-Lv20)"},
                                                  {20, "普通场(Lv20-Lv35)"},    {34, "普通场(Lv20-Lv35)"},
                                                  {35, "高级场(Lv35-Lv55)"},    {54, "高级场(Lv35-Lv55)"},
                                                  {55, "Vantor场(Lv55-Lv120)"}, {120, "Vantor场(Lv55-Lv120)"}};
  for (const auto& [level, title] : rows) EXPECT_EQ(FullWarView::titleOf(level), title) << level;
  auto v = openWar();
  EXPECT_EQ(text(v->titleLabel()), "普通场(Lv20-Lv35)");
}

TEST_F(FullWarScreen, TheCounterTurnsRedAtTheLimitAndTheBoughtAttackRaisesThePrice) {
  auto v = openWar();
  EXPECT_EQ(text(v->counterLabel()), "") << "empty until the own record";
  deal(30, 20);
  // The loss is counted from the list in 481, the kills come from 486, and the used attacks are
  // their sum: 20 + 1 = 21.
  EXPECT_EQ(war().now_faill_num, 1);
  EXPECT_EQ(text(v->counterLabel()), "挑战次数：21/30");
  EXPECT_EQ(v->counterLabel()->color(), FullWarView::COUNTER_OPEN);
  EXPECT_EQ(v->price(), 10);
  EXPECT_FALSE(cell(v, 0).challengeLabel()->filter());
  // 29 kills and the same single loss give exactly 30, and equality already counts as full.
  deal(30, 29);
  EXPECT_EQ(text(v->counterLabel()), "挑战次数：30/30");
  EXPECT_EQ(v->counterLabel()->color(), FullWarView::COUNTER_FULL);
  EXPECT_TRUE(cell(v, 0).challengeLabel()->filter()) << "the blinking label greys at the limit";
  tapOn(cell(v, 0));
  EXPECT_EQ(toasts().back(), "今天击败的人够多了，留给其他人一条活路吧!");
  EXPECT_TRUE(nothingSent(482));

  press(v->plusButton());
  ASSERT_TRUE(game::Alert::isOpen());
  EXPECT_EQ(game::Alert::message()->text(), "您确定消耗 10钻石增加1次挑战次数吗？");
  advance(400);
  press(game::Alert::okButton());
  EXPECT_EQ(sent(490), Body().i16(1).bytes());
  // The answer to 490 moves the limit from 30 to 31 while the 30 used attacks stay, so one attack
  // is open again and the colour turns back.
  dispatch(490, Body().i8(1));
  EXPECT_EQ(text(v->counterLabel()), "挑战次数：30/31");
  EXPECT_EQ(v->counterLabel()->color(), FullWarView::COUNTER_OPEN);
  // One attack above 30 gives 10 + 2 * 1 = 12, so the price has to be worked out anew when the
  // limit moves.
  EXPECT_EQ(v->price(), 12) << "Param1 + Param2 for each attack above 30";
  game::SystemCtrl::getInstance().setPromptOne(true);
  advance(400);
  press(v->plusButton());
  EXPECT_FALSE(game::Alert::isOpen()) << "a spend the settings waive buys at once";
  EXPECT_EQ(sent(490), Body().i16(1).bytes());
}

TEST_F(FullWarScreen, CellsShowPlayersNpcsAndLossesAndHideWithoutAnOpponent) {
  auto v = openWar();
  deal();
  EXPECT_EQ(text(cell(v, 0).nameLabel()), "甲");
  EXPECT_EQ(text(cell(v, 0).levelLabel()), "等级 30");
  EXPECT_EQ(text(cell(v, 0).powerLabel()), "12000");
  EXPECT_TRUE(cell(v, 0).blinking());
  EXPECT_EQ(text(cell(v, 1).nameLabel()), "守关将领");
  // An NPC's figures are masked, with two marks for the level and four for the power; the next
  // opponent and the met list use three for the power.
  EXPECT_EQ(text(cell(v, 1).levelLabel()), "等级 ??");
  EXPECT_EQ(text(cell(v, 1).powerLabel()), "????");
  EXPECT_TRUE(cell(v, 1).greyed());
  EXPECT_TRUE(cell(v, 1).replayButton()->visible());
  EXPECT_FALSE(cell(v, 1).challengeLabel()->visible());
  EXPECT_FALSE(cell(v, 0).replayButton()->visible());
  for (int i : {3, 4}) EXPECT_FALSE(cell(v, i).visible()) << i;

  press(cell(v, 1).replayButton());
  EXPECT_EQ(sent(489), Body().i32(10901).bytes()) << "an NPC's replay names its barrier";
  tapOn(cell(v, 1));
  EXPECT_TRUE(nothingSent(482)) << "a lost cell starts no attack";
}

TEST_F(FullWarScreen, TheChecksRunInOrderAndTheFightIsKindEightTitledFullWar) {
  auto v = openWar();
  deal();
  player().Player_Stamina = 3;
  // The marker 4 differs from the tapped cell 2, so an index written before the stamina check
  // would show.
  war().currentKillIndex = 4;
  tapOn(cell(v, 2));
  ASSERT_TRUE(game::Alert::isOpen());
  EXPECT_EQ(game::Alert::message()->text().rfind("体力不足，挑战需要 4点体力。", 0), 0u)
      << game::Alert::message()->text();
  EXPECT_EQ(war().currentKillIndex, 4) << "the index is taken only after the stamina check";
  press(game::Alert::cancelButton());
  advance(400);
  player().Player_Stamina = 50;
  // The name is static and may hold an earlier value; emptied first, it proves that the tap below
  // wrote it.
  game::ArenaModel::ArenaTypeName.reset();
  tapOn(cell(v, 2));
  EXPECT_EQ(war().currentKillIndex, 2);
  // 482 carries the cell's index, 2, and not the opponent's actor number, which is 8 here.
  EXPECT_EQ(sent(482), Body().i32(2).bytes());
  EXPECT_EQ(game::ArenaModel::ArenaTypeName.value_or(""), "全服战场");
}

TEST_F(FullWarScreen, TheAdviceComesOnceBelowRankTenUntilAListWithoutFailures) {
  player().Player_Rank = 9;
  auto v = openWar();
  // Four of the five cells are lost, so an attack on cell 4 risks the last open one; this is the
  // state in which the advice is due.
  const std::vector<Current> four = {
      {npc(10901), 2}, {someone(2, "b"), 2}, {someone(3, "c"), 2}, {someone(4, "d"), 2}, {someone(5, "e")}};
  dispatch(481, warUpdate(30, four));
  dispatch(486, ownRecord(0, 0));
  tapOn(cell(v, 4));
  ASSERT_TRUE(game::Alert::isOpen());
  EXPECT_EQ(game::Alert::message()->text(), "如果再次失败，窗口将全部关闭。");
  // The setting is written as the dialog appears, before either button is pressed, so it does not
  // depend on the answer.
  EXPECT_TRUE(adviceShown());
  EXPECT_TRUE(nothingSent(482));
  advance(400);
  press(game::Alert::okButton());
  EXPECT_EQ(sent(482), Body().i32(4).bytes()) << "OK starts the fight";
  advance(400);
  tapOn(cell(v, 4));
  EXPECT_FALSE(game::Alert::isOpen()) << "shown once";
  EXPECT_EQ(sent(482), Body().i32(4).bytes());

  dispatch(481, warUpdate(30, {{someone(5, "e")}}));
  EXPECT_FALSE(adviceShown()) << "a list without failures clears the setting";
  dispatch(481, warUpdate(30, four));
  tapOn(cell(v, 4));
  EXPECT_TRUE(game::Alert::isOpen()) << "and the advice can come again";
  press(game::Alert::cancelButton());
  EXPECT_TRUE(nothingSent(482));

  advance(400);
  player().Player_Rank = 10;
  // The dialog above has set the flag again. Without this reset, the missing advice could be due
  // to the flag and not to rank 10.
  game::CookiesManager::getInstance().setObject(game::CookiesType::KILL_FULLWARD, false);
  tapOn(cell(v, 4));
  EXPECT_FALSE(game::Alert::isOpen()) << "never from rank 10";
  EXPECT_EQ(sent(482), Body().i32(4).bytes());
}

TEST_F(FullWarScreen, TheGoldSplitAndTomorrowsEstimate) {
  // The pool is 1000 + 10 * 50 = 1500 gold, shared by kills: 300 of 400 is 0.75, so G1 gets 1125
  // and G2 the other 375.
  auto s = game::CampProgressBar::split(300, 100, 1000, 10, 50);
  EXPECT_EQ(s.G1, 1125);
  EXPECT_EQ(s.G2, 375);
  EXPECT_DOUBLE_EQ(s.redShare, 0.75);
  // Without kills the share would be 0 / 0, so this case must answer zero and leave the pool
  // unpaid.
  auto none = game::CampProgressBar::split(0, 0, 1000, 10, 50);
  EXPECT_EQ(none.G1, 0);
  EXPECT_EQ(none.G2, 0);
  EXPECT_EQ(none.redShare, 0);

  // Dev config: War_AttackGold 500, War_DefenseGold 300, War_AttackHonour 20, War_DefenseHonour 10.
  game::WarNode self;
  // Two attacks and one defence pay 2 * 500 + 1 * 300 = 1300 gold on top of the camp's share, and
  // 2 * 20 + 1 * 10 = 50 honour.
  self.attacts = 2;
  self.defense = 1;
  self.camp = 1;
  auto e = game::WarSelfInfoView::estimate(self, 111, 222);
  EXPECT_EQ(e.gold, 222 + 1000 + 300) << "the alliance takes G2";
  EXPECT_EQ(e.honour, 50);
  self.camp = 2;
  EXPECT_EQ(game::WarSelfInfoView::estimate(self, 111, 222).gold, 111 + 1300);
  self.camp = 0;
  EXPECT_EQ(game::WarSelfInfoView::estimate(self, 111, 222).gold, 111 + 1300) << "any other camp takes G1";
  // defense is still 1, yet both sums are zero: without an attack the player gets neither the
  // camp's share nor the pay for defences.
  self.attacts = 0;
  e = game::WarSelfInfoView::estimate(self, 111, 222);
  EXPECT_EQ(e.gold, 0);
  EXPECT_EQ(e.honour, 0);

  auto v = openWar();
  EXPECT_DOUBLE_EQ(v->campBar()->redWidth(), 0) << "no kills, no red";
  // 485 carries the alliance's kills first and the tribe's second, while split takes the red side,
  // the tribe, first. 300 of 400 fills three quarters of the bar.
  dispatch(485, Body().i32(100).i32(300));
  EXPECT_DOUBLE_EQ(v->campBar()->redWidth(), game::CampProgressBar::BAR_W * 0.75);
  EXPECT_EQ(text(v->campBar()->tribeLabel()), "击杀: 300");
  EXPECT_EQ(text(v->campBar()->allianceLabel()), "击杀: 100");
  // Level 20, dev config War_DailyGold 50000 and War_DailyGoldLv 1000: the alliance's quarter.
  EXPECT_EQ(war().G2, (50000 + 1000 * 20) / 4);
  dispatch(486, ownRecord(1, 0, 1));
  EXPECT_EQ(v->selfInfo()->estimateText(), "次日结算: " + std::to_string(war().G2 + 500) + "金币，20荣誉。");
}

// The pay and the price are sums over the server's counts and the tables: worked out wide, so the largest counts
// a record can hold give the end of the range, never an overflow.
TEST_F(FullWarScreen, PayAndPriceOverTheLargestCountsStayInRange) {
  // The pool alone is about 2^62 here, and multiplied by the kills it would not fit 64 bits
  // either, so a wider integer by itself is not enough; the result must end at INT32_MAX.
  auto s = game::CampProgressBar::split(INT32_MAX, 1, INT32_MAX, INT32_MAX, INT32_MAX);
  EXPECT_EQ(s.G1, INT32_MAX);
  game::WarNode self;
  self.attacts = game::Order::MAX_COUNT;
  self.defense = game::Order::MAX_COUNT;
  self.camp = 1;
  const auto e = game::WarSelfInfoView::estimate(self, INT32_MAX, INT32_MAX);
  EXPECT_EQ(e.gold, INT32_MAX);
  EXPECT_EQ(e.honour, INT32_MAX) << "20 and 10 a kill";
  // Kills and losses both stand at INT32_MAX, so their sum has to stop there. A wrapped sum would
  // be negative and read as attacks left.
  war().KILL_MAX = INT32_MAX;
  war().now_faill_num = INT32_MAX;
  self.attacts = INT32_MAX;
  war().selfData = std::make_shared<game::WarNode>(self);
  EXPECT_EQ(war().usedAttacks(), INT32_MAX);
  EXPECT_GE(game::FullWarCtrl::buyPrice(), 0);
}

TEST_F(FullWarScreen, TheNextOpponentShowsTheFirstToComeAndKeepsItWhenNoneCome) {
  auto v = openWar();
  deal();
  EXPECT_EQ(text(v->nextEnemy()->nameLabel()), "丙");
  EXPECT_EQ(text(v->nextEnemy()->powerLabel()), "12000");
  dispatch(481, warUpdate(30, {}, {}, {npc(10902)}));
  EXPECT_EQ(text(v->nextEnemy()->nameLabel()), "镇守统领");
  EXPECT_EQ(text(v->nextEnemy()->powerLabel()), "???");
  // An update with nobody to come must leave the view alone, not clear it.
  dispatch(481, warUpdate(30, {}));
  EXPECT_EQ(text(v->nextEnemy()->nameLabel()), "镇守统领");
}

TEST_F(FullWarScreen, TheBoardKeepsFivePerCampAndAsksForPlacesOneToFifty) {
  std::vector<BoardRow> rows;
  for (int i = 0; i < 7; ++i) rows.push_back({1, "盟" + std::to_string(i)});
  // A row without a camp stands third, among the alliance rows. It must neither be listed nor use
  // up a place, or 盟4 would not come fifth.
  rows.insert(rows.begin() + 2, {0, "无"});
  rows.push_back({2, "部0"});
  rows.push_back({2, "部1"});
  auto v = openWar();
  press(v->boardButton());
  auto b = v->board();
  ASSERT_TRUE(b);
  EXPECT_EQ(sent(470), Body().i8(1).i8(50).i8(255).i8(255).bytes());
  EXPECT_EQ(b->tribeList()->dataProvider()->length(), 0u) << "empty before the answer";
  dispatch(470, board(3, rows));
  ASSERT_EQ(b->allianceList()->dataProvider()->length(), 5u);
  ASSERT_EQ(b->tribeList()->dataProvider()->length(), 2u);
  // fill runs once more on the stored rows to show the places it gives. They count per camp: 部1 is
  // the last of ten rows and still second in its tribe.
  auto camps = game::WarriorRankView::fill(war().attactWins());
  EXPECT_EQ(camps.alliance[4]->actorName, "盟4");
  EXPECT_EQ(camps.alliance[4]->campRank, 5);
  EXPECT_EQ(camps.tribe[1]->campRank, 2);
  for (const auto& r : camps.alliance) EXPECT_NE(r->camp, 0);

  // This row belongs to no list, so validate is called by hand after each setData before the shown
  // names are read.
  game::WarTribelItemRender row;
  row.setData(camps.alliance[3]);
  row.validate();
  EXPECT_EQ(row.shownBackground(), "fullwarRankBg4");
  EXPECT_EQ(row.shownMark(), "4");
  row.setData(camps.alliance[0]);
  row.validate();
  EXPECT_EQ(row.shownBackground(), "fullwarRankBg1");
  EXPECT_EQ(row.shownMark(), "fullWar.rank1");
  press(b->closeButton());
  EXPECT_FALSE(v->board());
}

TEST_F(FullWarScreen, TheListsShowMetAndComingAndClearTheMarkOnReuse) {
  auto v = openWar();
  deal();
  press(v->listsButton());
  auto l = v->lists();
  ASSERT_TRUE(l);
  EXPECT_EQ(l->passList()->dataProvider()->length(), 2u);
  EXPECT_EQ(l->futureList()->dataProvider()->length(), 1u);

  // One renderer takes a player, an NPC and the player again, as reused list rows do, so each
  // record must overwrite the fields and the replay target of the one before.
  game::WarItemRender row;
  row.setData(war().pass_data()[0]);
  row.validate();
  EXPECT_TRUE(row.perfectMark()->visible());
  EXPECT_TRUE(row.replayButton()->visible());
  EXPECT_EQ(row.levelDigits(), "30");
  EXPECT_EQ(text(row.killsLabel()), "今日击杀: 0");
  row.setData(war().pass_data()[1]);
  row.validate();
  EXPECT_FALSE(row.perfectMark()->visible()) << "an earlier record's mark is cleared";
  EXPECT_EQ(row.levelDigits(), "");
  EXPECT_EQ(text(row.nameLabel()), "???  镇守统领");
  EXPECT_EQ(text(row.powerLabel()), "???");
  EXPECT_EQ(text(row.killsLabel()), "今日击杀: ???");
  EXPECT_FALSE(row.rankIcon()->visible());
  press(row.replayButton());
  EXPECT_EQ(sent(489), Body().i32(10902).bytes());
  row.setData(war().pass_data()[0]);
  row.validate();
  press(row.replayButton());
  EXPECT_EQ(sent(489), Body().i32(5).bytes()) << "a player's replay names its actor";

  dispatch(481, warUpdate(30, {}, {}, {}));
  EXPECT_EQ(l->passList()->dataProvider()->length(), 0u);
  press(l->closeButton());
  EXPECT_FALSE(v->lists());
}

}  // namespace
}  // namespace fullwartest
