// The qualifying ladder's messages against the scripted game server: each request byte for byte, the own
// state with its previous values, records merged by report id, the division board, the 500 ms publication of
// the opponent lists, the division row's padding, the seeded placement pick, and bodies that cannot hold
// what they announce dropped with the model unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "arena/ArenaFixture.h"
#include "arena/qualify/ProtocalQualifyInfo.h"
#include "arena/qualify/QualifyModel.h"
#include "arena/qualify/QualifyMyData.h"
#include "peer/GamePeer.h"
#include "session/SessionHooks.h"
#include "shell/ShellHooks.h"
#include "support/LogCapture.h"

namespace arenatest {
namespace {

using game::QualifyModel;
using game::QualifyMyData;

// The previous place is sent as order + 1, so a test can tell the two place fields apart: order 12
// must arrive as order 12 and preOrder 13. The tail is fixed: cd 30, streak 2, 7 wins, 3 losses,
// then 1, 2, 1, 0 for the promotion and relegation counters.
Bytes myData(int32_t area, int32_t order, int32_t score) {
  return Body().i8(area).i16(order).i16(order + 1).i16(score).i16(30).i16(2).i32(7).i32(3).i8(1).i8(2).i8(1).i8(0);
}

// Appends one row to the given body and returns that same body, so rows follow whatever count was
// written before them. The points are fixed at 1500, which keeps an opponent's row distinct from
// the player's own score in the merge test.
Body& opponent(Body& b, int32_t actor, int32_t order, int32_t card = 101) {
  return b.i32(9).i16(3).i32(actor).i32(card).str("t" + std::to_string(actor)).i8(40).i16(order).i16(1500);
}

// Actors are numbered from 100 in the order given, so {5, 4, 3} makes actors 100, 101 and 102 at
// places 5, 4 and 3. These short lists never reach 500, the player's own id.
Bytes division(std::vector<int32_t> orders) {
  Body b;
  b.i32(static_cast<int32_t>(orders.size()));
  for (size_t i = 0; i < orders.size(); ++i) opponent(b, 100 + static_cast<int32_t>(i), orders[i]);
  return b.bytes();
}

// The actor id is 200 plus the flag's index, so an id leads straight back to its flag. Flag 0 is
// an opponent still to fight, flag 1 one that counts as a win.
Bytes evaluates(std::vector<int32_t> flags) {
  Body b;
  b.i32(static_cast<int32_t>(flags.size()));
  for (size_t i = 0; i < flags.size(); ++i)
    b.i32(200 + static_cast<int32_t>(i)).str("e").i32(9).i16(3).i32(101).i16(30).i8(flags[i]);
  return b.bytes();
}

// The score goes out as a signed 16-bit value, since a lost fight's record can carry a negative
// one such as -15.
Body& record(Body& b, int32_t report, int32_t score, const std::string& name = "敌") {
  return b.i32(report).i32(1000).str(name).i16(4).i32(12).i8(3).i16(score).i8(1);
}

class QualifyMessages : public ArenaFixture {
 protected:
  static QualifyModel& qm() { return QualifyModel::getInstance(); }
  static game::ProtocalQualifyInfo& qp() { return game::ProtocalQualifyInfo::getInstance(); }
};

// Calls each sender once and compares the bodies the server received. The 861 with 0 is sent
// through the shell hook rather than by a direct call.
TEST_F(QualifyMessages, RequestsGoOutByteForByte) {
  peer::GamePeer server;
  ASSERT_TRUE(cardstest::connectTo(server));
  qp().Qualitying_InOut(1);
  qp().send_TopRank(6);
  qp().PkTarget(0);
  qp().ReqBattleReport(321);
  game::ShellHooks::instance().qualifyOutProtocol();
  // Only 861 and 868 are waited for. 866 and 867 left on the same connection before them, so they
  // are there to be indexed once these two counts are reached.
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(861) == 2; }));
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(868) == 1; }));
  auto in = server.received(861);
  EXPECT_EQ(in[0].body, Body().i32(1).bytes());
  EXPECT_EQ(in[1].body, Body().i32(0).bytes());
  EXPECT_EQ(server.received(866)[0].body, Body().i32(6).bytes());
  EXPECT_EQ(server.received(867)[0].body, Body().i32(0).bytes());
  EXPECT_EQ(server.received(868)[0].body, Body().i32(321).bytes());
}

// The previous values have two sources. preWhichArea and preScore are what the model held before
// the message, while preOrder is read from the message itself, hence 13 beside order 12.
TEST_F(QualifyMessages, OwnStateKeepsItsPreviousValuesAndDivisionNames) {
  auto& events = listenOn(qm(), QualifyModel::UPDATA_MYDATA);
  dispatch(862, myData(10, 0, 0));
  auto& my = QualifyMyData::Instance();
  EXPECT_EQ(my.preScore, -1) << "the score before the first 862";
  EXPECT_EQ(my.preWhichArea, 0);
  dispatch(862, myData(3, 12, 1800));
  EXPECT_EQ(my.whichArea, 3);
  EXPECT_EQ(my.preWhichArea, 10);
  EXPECT_EQ(my.order, 12);
  EXPECT_EQ(my.preOrder, 13);
  EXPECT_EQ(my.score, 1800);
  EXPECT_EQ(my.preScore, 0);
  EXPECT_EQ(std::vector<int32_t>(
                {my.cd, my.cw, my.winCount, my.loseCount, my.bUping, my.upCW, my.upInterupt, my.continueLose0}),
            std::vector<int32_t>({30, 2, 7, 3, 1, 2, 1, 0}));
  EXPECT_EQ(events.size(), 2u);
  // The index into typeArr is the area number: 0 is unranked and 3 is 黄金榜.
  EXPECT_EQ(qm().typeArr,
            std::vector<std::string>({"尚未入榜", "红铜榜", "白银榜", "黄金榜", "铂金榜", "钻石榜", "无敌榜"}));

  testsupport::LogCapture logs;
  // Only the last byte is missing, so the area, place and score could all still be read. Area must
  // stay 3 and not become 5, which means that nothing may be stored until the whole body has been
  // decoded.
  Bytes cut = myData(5, 1, 1);
  cut.pop_back();
  dispatch(862, cut);
  EXPECT_EQ(my.whichArea, 3);
  EXPECT_EQ(my.preWhichArea, 10) << "a cut body leaves the previous values too";
  EXPECT_EQ(events.size(), 2u);
  EXPECT_TRUE(logs.contains("message 862: the own state is cut"));
}

TEST_F(QualifyMessages, RecordsMergeByReportIdAndTheBoardRanksItsRows) {
  auto& notices = listenOn(qm(), QualifyModel::UPDATA_NOTICE);
  dispatch(863, Body().i32(0).bytes());
  EXPECT_TRUE(notices.empty()) << "no records, no event";
  Body first;
  // The inner call runs first, so report 1 is written before report 2 and the list order can be
  // checked below.
  record(record(first.i32(2), 1, 10), 2, 20);
  dispatch(863, first.bytes());
  Body again;
  // Report 1 comes again with a new score and name. It must replace the entry at index 0, leaving
  // two records in their old order rather than adding a third.
  record(again.i32(1), 1, -15, "改");
  dispatch(863, again.bytes());
  ASSERT_EQ(qm().recordList.size(), 2u);
  EXPECT_EQ(qm().recordList[0].score, -15);
  EXPECT_EQ(qm().recordList[0].targetName, "改");
  EXPECT_EQ(qm().recordList[0].targetOrder, 12);
  EXPECT_EQ(qm().recordList[0].area, 3);
  EXPECT_EQ(qm().recordList[1].reportId, 2);
  EXPECT_EQ(notices.size(), 2u);

  auto& ranks = listenOn(qm(), QualifyModel::UPDATA_RANK);
  // A row carries no rank of its own. The model takes it from the position, so actor 500 in the
  // second row gets ranking 2, whatever the announced total of 120.
  auto rankRow = [](Body& b, int32_t actor) {
    return b.i32(actor).i32(3).i32(101).i32(50).str("r").i32(9).i32(2).i32(2100).i32(3600);
  };
  Body board;
  board.i32(120).i32(2);
  rankRow(board, 7);
  rankRow(board, 500);
  dispatch(866, board.bytes());
  ASSERT_EQ(ranks.size(), 1u);
  EXPECT_EQ(qm().totalSize, 120);
  ASSERT_TRUE(qm().getSelfRankData());
  EXPECT_EQ(qm().getSelfRankData()->ranking, 2);
  EXPECT_EQ(qm().getSelfRankData()->stayTime, 3600);
  // A new board replaces the old rows instead of merging as the records do, so one without actor
  // 500 leaves no own row to find.
  Body other;
  rankRow(other.i32(5).i32(1), 8);
  dispatch(866, other.bytes());
  EXPECT_EQ(qm().getSelfRankData(), nullptr);
}

// On the clock, the first 864 comes at 0 ms and the second 864 and the 870 at 200. At 499 nothing
// is published, at 500 the first timeout publishes the latest 864 list, and at 700 the 870 list
// follows. The second 864 timeout, also at 700, finds nothing pending.
TEST_F(QualifyMessages, OpponentListsArePublishedOnce500MsAfterTheFirst) {
  auto& events = listenOn(qm(), QualifyModel::UPDATA_TARGET);
  dispatch(864, division({5}));
  advance(200);
  dispatch(864, division({5, 4, 3}));
  dispatch(870, evaluates({0, 1}));
  advance(299);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(qm().targetList().empty());
  advance(1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(qm().targetList().size(), 3u) << "the second list, published when the first timeout fires";
  EXPECT_FALSE(qm().evaluateList());
  advance(200);
  EXPECT_EQ(events.size(), 2u) << "870 has its own pending list and timeout";
  ASSERT_TRUE(qm().evaluateList());
  advance(1000);
  EXPECT_EQ(events.size(), 2u) << "the second 864 timeout publishes nothing more";
}

TEST_F(QualifyMessages, TheDivisionRowMergesThePlayerAndPadsToFive) {
  // Each case is the opponents' places and the expected number of empty entries. Two opponents and
  // the player make three, so two are added to reach five; four opponents and the player need
  // none. An empty division is the exception: the player stands alone, without padding.
  const std::vector<std::pair<std::vector<int32_t>, size_t>> cases = {
      {{}, 0}, {{3, 1}, 2}, {{3, 1, 4}, 1}, {{3, 1, 4, 5}, 0}};
  for (const auto& [orders, pad] : cases) {
    dispatch(862, myData(2, 2, 900));
    dispatch(864, division(orders));
    advance(500);
    const auto& list = qm().handleList();
    ASSERT_EQ(list.size(), orders.size() + 1 + pad) << orders.size();
    for (size_t i = 0; i < pad; ++i) EXPECT_EQ(list[i], nullptr);
    // Starts above what a 16-bit place can hold, so the first real entry passes. The empty entries
    // come first in the row and are skipped.
    int32_t last = 1 << 30;
    for (size_t i = pad; i < list.size(); ++i) {
      ASSERT_TRUE(list[i]);
      EXPECT_LE(list[i]->order, last) << "highest place number first";
      last = list[i]->order;
    }
    auto own = std::find_if(list.begin(), list.end(), [](const auto& t) { return t && t->actorId == 500; });
    ASSERT_NE(own, list.end());
    EXPECT_EQ((*own)->score, 900);
    EXPECT_EQ((*own)->name, "我");
    // handleList merges into the stored list and returns a reference to it. A second call must
    // therefore recognise the own row, or the list would grow with each call.
    EXPECT_EQ(&qm().handleList(), &list);
    EXPECT_EQ(qm().handleList().size(), list.size()) << "a second call finds the own row";
  }
}

TEST_F(QualifyMessages, PlacementPickIsSeededAmongTheOpponentsStillToFight) {
  // With no opponent left to fight the pick gives 0 instead of drawing from an empty list.
  dispatch(870, evaluates({1, 1}));
  advance(500);
  EXPECT_TRUE(qm().getEvalData().empty());
  EXPECT_EQ(qm().getEvalDataActorId(), 0);
  EXPECT_EQ(qm().getEvalWinCount(), 2);

  dispatch(870, evaluates({0, 1, 0, 0, 0, 0, 0}));
  advance(500);
  EXPECT_EQ(qm().getEvalWinCount(), 1);
  auto open = qm().getEvalData();
  ASSERT_EQ(open.size(), 6u);
  std::vector<int32_t> picks, again;
  qm().seed(42);
  // The same seed must give the same 200 picks. So many draws over six opponents also let the set
  // below show that none is left out, including actor 206, who is beyond the five the screen
  // shows.
  for (int i = 0; i < 200; ++i) picks.push_back(qm().getEvalDataActorId());
  qm().seed(42);
  for (int i = 0; i < 200; ++i) again.push_back(qm().getEvalDataActorId());
  EXPECT_EQ(picks, again);
  std::set<int32_t> seen(picks.begin(), picks.end());
  EXPECT_EQ(seen, (std::set<int32_t>{200, 202, 203, 204, 205, 206})) << "every flag-0 opponent, the sixth too";
}

TEST_F(QualifyMessages, BodiesThatCannotHoldTheirRowsAreDropped) {
  // One good list is published before the listeners are attached, so the later checks can tell an
  // unchanged model from an empty one and this event is not counted.
  dispatch(864, division({4}));
  advance(500);
  auto& events = listenOn(qm(), QualifyModel::UPDATA_TARGET);
  auto& ranks = listenOn(qm(), QualifyModel::UPDATA_RANK);
  testsupport::LogCapture logs;
  // The first of the two rows is whole, yet it must not be kept either. The log counts rows from
  // 1, so the cut one is row 2.
  Bytes cut = division({1, 2});
  cut.resize(cut.size() - 1);
  dispatch(864, cut);
  dispatch(870, Body().i32(50000).bytes());
  // The total of 3 is readable, but the negative count after it drops the body, so totalSize stays
  // 0.
  dispatch(866, Body().i32(3).i32(-2).bytes());
  dispatch(863, Body().i32(9).bytes());
  dispatch(867, Body().i8(1).bytes());
  // Waits well past the 500 ms, so a list wrongly left pending would have been published by now.
  advance(1000);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(ranks.empty());
  EXPECT_EQ(qm().targetList().size(), 1u);
  EXPECT_EQ(qm().totalSize, 0);
  EXPECT_TRUE(logs.contains("message 864: row 2 is cut"));
  EXPECT_TRUE(logs.contains("message 870: count 50000 does not fit"));
  EXPECT_TRUE(logs.contains("message 866: count -2 does not fit"));
  EXPECT_TRUE(logs.contains("message 863: count 9 does not fit"));
  EXPECT_TRUE(logs.contains("message 867: the answer is cut"));
}

}  // namespace
}  // namespace arenatest
