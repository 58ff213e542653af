// The camp war messages through the real dispatch into the model: the hall, the keep rule of each type with
// the pending round, what a fight changes, the top list, both round-tag views, the time left, the inspiration
// reply, the senders' bytes and cut bodies.
#include <gtest/gtest.h>

#include "CampWarFixture.h"

namespace campwartest {
namespace {

using game::CampWarModel;

// Follows the camp war's messages into two shared objects: war(), with the hall, reports, fury and
// top list, and self(), with the player's own statistics. Cases send the hall (564) first, where
// later messages have to find their members. A fight (567) or bye (570) first meets the keep rule
// set by campWarType, and only a kept fight goes on to change statistics, fury, hall and top list.
// A round number (572) waits in the model until the next kept report takes it.
class CampWarModelTest : public CampWarFixture {
 protected:
  std::vector<std::string> raised;
  // Until a case calls this, raised stays empty whatever happens, so a check for no events proves
  // something only after it.
  void trace() {
    for (const char* t : {CampWarModel::CAMP_LIST_CHANGE, CampWarModel::BACK_REPORT, CampWarModel::UPDATA_SELFINFO,
                          CampWarModel::CAMP_BLESSING, CampWarModel::STRTE_TIME})
      war().addEventListener(t, [this, t](platform::Event&) { raised.push_back(t); });
  }
};

TEST_F(CampWarModelTest, TheHallAddsEachIdOnceAndIgnoresUnknownIds) {
  trace();
  // Id 1 comes twice within one message; the first row wins, so its level stays 30 and not 99.
  dispatch(564, hall({{1, 2, 30, "甲"}, {2, 1, 12, "乙"}, {1, 2, 99, "重复"}}));
  ASSERT_EQ(ids(war().campList), (std::vector<int32_t>{1, 2}));
  dispatch(564, hall({{2, 1, 50, "改名"}, {3, 1, 11, "丙"}}));
  EXPECT_EQ(ids(war().campList), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(war().campList[1]->actorName, "乙") << "a present member keeps its values";
  EXPECT_EQ(war().campList[1]->level, 12);
  EXPECT_EQ(war().campList[0]->level, 30);

  dispatch(566, Body().i32(2).i8(1).i8(1));
  EXPECT_EQ(war().campList[1]->state, 1);
  // Id 42 is not in the hall: neither the state nor the removal may add an entry or touch another.
  dispatch(566, Body().i32(42).i8(1).i8(1));
  dispatch(565, Body().i32(42));
  EXPECT_EQ(war().campList.size(), 3u);
  dispatch(565, Body().i32(1));
  EXPECT_EQ(ids(war().campList), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(raised, (std::vector<std::string>(4, CampWarModel::CAMP_LIST_CHANGE)))
      << "every 564 and 565 raises, unknown ids too; 566 raises nothing";
}

TEST_F(CampWarModelTest, ACampsListPutsThePlayerFirstThenStreakThenLevel) {
  dispatch(564, hall({{1, 1, 20}, {kSelf, 1, 10}, {3, 1, 40}, {4, 2, 50}, {5, 3, 30}}));
  // Set directly, because a hall row carries no streak. It puts id 1 at level 20 ahead of id 3 at
  // level 40; without it, level alone would decide.
  war().campList[0]->cw = 5;
  EXPECT_EQ(ids(war().getCampList(1)), (std::vector<int32_t>{kSelf, 1, 3, 5}))
      << "own first, then streak, then level; a camp other than 2 counts as alliance";
  EXPECT_EQ(ids(war().getCampList(2)), (std::vector<int32_t>{4}));
}

TEST_F(CampWarModelTest, HomeWarKeepsEveryReportCrossWarOnlyOwnWithThePendingRound) {
  dispatch(564, hall({{1, 1}, {2, 2}, {kSelf, 1}}));
  war().campWarType = 1;
  dispatch(572, Body().i32(4));
  // A fight between others is dropped in the cross-server war, and it must not use up the waiting
  // round 4.
  dispatch(567, fight({1, 1, "甲", 3}, {2, 2, "乙"}));
  EXPECT_TRUE(war().reportList.empty());
  EXPECT_EQ(war().win_lm, 0) << "a report not kept changes nothing";
  EXPECT_EQ(war().loses_bl, 0);
  EXPECT_EQ(war().campList[0]->state, 0);
  // Of three byes only the player's own is kept, and its 9 gold is credited.
  dispatch(570, byes({{1}, {kSelf, 1, kSelfName, 9}, {2}}));
  ASSERT_EQ(war().reportList.size(), 1u);
  EXPECT_EQ(war().reportList[0].round, 4) << "the first kept report takes the waiting round";
  EXPECT_EQ(self().gold, 9);
  dispatch(567, fight({kSelf, 1, kSelfName, 2}, {2, 2, "乙"}));
  ASSERT_EQ(war().reportList.size(), 2u);
  // Round 4 went to the report before, so this one is tagged 0.
  EXPECT_EQ(war().reportList[1].round, 0);

  war().campWarType = 0;
  dispatch(572, Body().i32(5));
  dispatch(570, byes({{1}, {2}}));
  dispatch(567, fight({1, 1}, {2, 2}));
  // The 5 goes to the first bye of the message alone; the second bye and the fight get 0.
  EXPECT_EQ(tags(war().reportList), (std::vector<int32_t>{4, 0, 5, 0, 0}));
  EXPECT_EQ(war().round, 5);
}

// The activity-state push names the kind: activity 6 the cross-server war, activity 2 the home server's, which
// keeps the reports of others too.
TEST_F(CampWarModelTest, TheActivityPushSetsTheKindThatDecidesWhichReportsAreKept) {
  dispatch(564, hall({{1, 1}, {2, 2}}));
  dispatch(118, Body().i32(6).i32(0));
  EXPECT_EQ(war().campWarType, 1);
  dispatch(567, fight({1, 1}, {2, 2}));
  EXPECT_TRUE(war().reportList.empty());
  dispatch(118, Body().i32(2).i32(0));
  EXPECT_EQ(war().campWarType, 0);
  EXPECT_EQ(war().state, 0);
  dispatch(567, fight({1, 1}, {2, 2}));
  EXPECT_EQ(war().reportList.size(), 1u);
}

TEST_F(CampWarModelTest, AFightMovesOwnStatisticsFuryWinsHallAndTopList) {
  dispatch(564, hall({{1, 1}, {2, 2}, {kSelf, 1}, {4, 2}}));
  dispatch(568, tops({{2, "乙", 4}, {4, "丁", 3}, {kSelf, kSelfName, 1}}));
  self().maxcw = 5;
  // One short of the top value, so this fight reaches 100 and a later one shows the step back to
  // 1.
  war().loses_bl = 99;
  // The winner of camp 1 raises win_lm and the loser of camp 2 raises loses_bl. The own streak of
  // 7 also beats the earlier best of 5.
  dispatch(567, fight({kSelf, 1, kSelfName, 7, 20, 30}, {2, 2, "乙", 4, 1, 2}, 50));
  EXPECT_EQ(self().cw, 7);
  EXPECT_EQ(self().maxcw, 7);
  EXPECT_EQ(self().wins, 1);
  EXPECT_EQ(self().gold, 20);
  EXPECT_EQ(self().honour, 30) << "the additional honour is not added";
  EXPECT_EQ(war().reportList[0].winner->additional_honour, 50);
  EXPECT_EQ(war().win_lm, 1);
  EXPECT_EQ(war().loses_bl, 100);
  EXPECT_EQ(war().campList[2]->cw, 7) << "the winner's hall entry takes the streak";
  EXPECT_EQ(war().campList[1]->cw, 0) << "the loser's keeps its own";
  std::vector<int32_t> states;
  for (const auto& p : war().campList) states.push_back(p->state);
  EXPECT_EQ(states, (std::vector<int32_t>{0, 1, 1, 0}));
  // The own streak rises from 1 to 7 and moves to the top; the beaten 2 keeps its 4 there and
  // stays ahead of 4 with 3.
  EXPECT_EQ(ids(war().topcwList), (std::vector<int32_t>{kSelf, 2, 4}));
  EXPECT_EQ(war().topcwList[1]->cw, 4);

  // The own row is now the loser's. Its streak of 7 is not taken over, cw falls to 0 and the best
  // stays 7, while the gold still adds up: 20 + 3 = 23.
  dispatch(567, fight({4, 2, "丁", 1}, {kSelf, 1, kSelfName, 7, 3, 4}));
  EXPECT_EQ(self().cw, 0);
  EXPECT_EQ(self().maxcw, 7);
  EXPECT_EQ(self().loses, 1);
  EXPECT_EQ(self().gold, 23);
  EXPECT_EQ(war().win_bl, 1);
  EXPECT_EQ(war().loses_lm, 1) << "a fury of 0 becomes 1";
  dispatch(567, fight({4, 2}, {2, 2}));
  EXPECT_EQ(war().loses_bl, 1) << "100 is followed by 1";
  const int32_t bl = war().loses_bl, lm = war().loses_lm;
  dispatch(570, byes({{1}}));
  EXPECT_EQ(war().loses_bl, bl) << "a bye moves no fury";
  EXPECT_EQ(war().loses_lm, lm);
}

// Whatever the rows claim, the own totals stop at the ends of an int.
TEST_F(CampWarModelTest, OwnTotalsStopAtTheEndsOfAnInt) {
  dispatch(564, hall({{kSelf, 1}, {2, 2}}));
  self().gold = INT32_MAX - 5;
  self().honour = INT32_MIN + 5;
  self().wins = INT32_MAX;
  // Each sum would leave the int range: gold by 15, honour by 25 and wins by 1. A plain signed
  // addition would be undefined here.
  dispatch(567, fight({kSelf, 1, kSelfName, 1, 20, -30}, {2, 2, "乙", 0, 1, 2}));
  EXPECT_EQ(self().gold, INT32_MAX);
  EXPECT_EQ(self().honour, INT32_MIN);
  EXPECT_EQ(self().wins, INT32_MAX);
}

TEST_F(CampWarModelTest, TheTopListTakesCampsFromTheHallAndKeepsItselfOnAnEmptyBody) {
  dispatch(564, hall({{1, 2}, {2, 1}}));
  dispatch(568, tops({{3, "外", 12}, {1, "甲", 2}, {2, "乙", 9}}));
  EXPECT_EQ(ids(war().topcwList), (std::vector<int32_t>{3, 2, 1})) << "numeric, highest first: 12 before 9";
  EXPECT_EQ(war().topcwList[0]->camp, 0) << "not in the hall: camp 0";
  EXPECT_EQ(war().topcwList[2]->camp, 2);
  // The rows come without a count and run to the end of the body, so an empty body is a valid
  // message with no rows; it must not clear the list.
  dispatch(568, Bytes{});
  EXPECT_EQ(war().topcwList.size(), 3u);
}

TEST_F(CampWarModelTest, BothViewsTagTheirRounds) {
  roundsFourThreeSix();
  dispatch(570, byes({{kSelf, 1, kSelfName}}));
  EXPECT_EQ(tags(war().reportList), (std::vector<int32_t>{4, 0, 3, 6}));
  // The stored tags are 4, 0, 3, 6. The 3 is not above the 4 already shown and becomes 0, while 6
  // is higher and stays.
  EXPECT_EQ(tags(war().getReportlist()), (std::vector<int32_t>{4, 0, 0, 6})) << "only a new, higher round";
  // Three of the four reports are the player's. The last takes the current round 6 and the earlier
  // ones count down from it: 5, then 4.
  EXPECT_EQ(tags(war().getmyReportlist()), (std::vector<int32_t>{4, 5, 6})) << "counted back from the round";
  war().round = 2;
  EXPECT_EQ(tags(war().getmyReportlist()), (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(CampWarModelTest, TimeLeftFromTheElapsedTime) {
  trace();
  // A war lasts 1800 seconds: 1500000 ms elapsed leave 300, and 1500 ms leave 1798.5, cut to 1798.
  // At or past the end, and for a negative time, the answer is 0.
  const std::pair<int32_t, int32_t> cases[] = {{1500000, 300}, {1800000, 0}, {1900000, 0}, {1500, 1798}, {-5, 0}};
  for (auto [elapsed, left] : cases) {
    dispatch(569, selfData(1, 2, 3, 4, 0, 5, 6, elapsed));
    EXPECT_EQ(war().getRetime(), left) << elapsed;
  }
  EXPECT_EQ(self().maxcw, 2);
  EXPECT_EQ(self().honour, 6);
  EXPECT_EQ(raised[0], CampWarModel::STRTE_TIME);
  EXPECT_EQ(raised[1], CampWarModel::UPDATA_SELFINFO);
}

TEST_F(CampWarModelTest, FuryRowsSetTheirCampAndRaiseEach) {
  trace();
  std::vector<game::CampBless> rows;
  war().addEventListener(CampWarModel::CAMP_BLESSING,
                         [&](platform::Event& e) { rows.push_back(std::any_cast<game::CampBless>(e.data())); });
  // A row is camp, loses value, bless times and wins value: camp 2 gets loses_bl 100 and win_bl
  // 40. The event carries the row itself, so two rows raise two events.
  dispatch(571, bless({{2, 100, 1, 40}, {1, 30, 0, 25}}));
  EXPECT_EQ(war().loses_bl, 100);
  EXPECT_EQ(war().win_bl, 40);
  EXPECT_EQ(war().loses_lm, 30);
  EXPECT_EQ(war().win_lm, 25);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].blessTimes, 1);
}

TEST_F(CampWarModelTest, CutBodiesAreDroppedWithTheModelUnchanged) {
  trace();
  dispatch(564, hall({{1, 1}}));
  // The valid hall above raised an event of its own, which would spoil the final check for none.
  raised.clear();
  auto cut = [](Bytes b, size_t n) {
    b.resize(b.size() - n);
    return b;
  };
  // The first row of this body is complete and only the second is cut. Still neither may be added,
  // so a body has to be read whole before the model is touched.
  dispatch(564, cut(hall({{2, 1}, {3, 1, 10, "丙"}}), 1));
  dispatch(568, cut(tops({{1, "甲", 3}}), 1));
  dispatch(570, cut(byes({{1}, {2}}), 2));
  dispatch(571, cut(bless({{2, 50, 1, 4}}), 1));
  dispatch(567, cut(fight({1}, {2}), 1));
  dispatch(569, cut(selfData(1, 1, 1, 1, 1, 1, 1, 1), 1));
  dispatch(563, Body().i32(1));
  dispatch(572, Body().i8(1));
  EXPECT_EQ(war().campList.size(), 1u);
  EXPECT_TRUE(war().topcwList.empty());
  EXPECT_TRUE(war().reportList.empty());
  EXPECT_EQ(war().loses_bl, 0);
  EXPECT_EQ(war().round, 0);
  EXPECT_EQ(self().wins, 0);
  EXPECT_TRUE(raised.empty());
}

TEST_F(CampWarModelTest, InspirationReplyTakesTheCountAndSaysSo) {
  trace();
  // A failed inspiration still brings the valid count, so it is stored, but no event goes out.
  dispatch(563, Body().i32(0).i8(2));
  EXPECT_EQ(self().inspires, 2);
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(toasted("鼓舞失败"));
  dispatch(563, Body().i32(1).i8(3));
  EXPECT_EQ(self().inspires, 3);
  EXPECT_EQ(raised, (std::vector<std::string>{CampWarModel::UPDATA_SELFINFO}));
  EXPECT_TRUE(toasted("鼓舞成功"));
}

TEST_F(CampWarModelTest, SendersWriteTheirBodies) {
  auto& p = game::ProtocalCampBattle::getInstance();
  p.send_CampWar_PlayerEnter(1);
  p.send_CampWar_PlayerLeave();
  p.send_CampWar_Inspire(1);
  EXPECT_EQ(sent(561), (Bytes{1}));
  EXPECT_EQ(sent(562), Bytes{});
  // An i32 is written lowest byte first, whereas the entering above sends its value as a single
  // byte.
  EXPECT_EQ(sent(563), (Bytes{1, 0, 0, 0}));
  game::SessionHooks::instance().campWarPlayerEnter(0);
  EXPECT_EQ(sent(561), (Bytes{0})) << "the session's entering goes through the handler class";
}

}  // namespace
}  // namespace campwartest
