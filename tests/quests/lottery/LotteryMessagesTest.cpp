// The egg lottery's, the gold tree's and the capsule machines' messages over a scripted server: what the
// client sends, how the models take what comes back, and bodies that lie about their counts.
#include <gtest/gtest.h>

#include "quests/QuestsFixture.h"
#include "quests/capsule/TurnEggCtrl.h"
#include "quests/capsule/TurnEggModel.h"
#include "quests/lottery/GoldenEggCtrl.h"
#include "quests/lottery/GoldenEggModel.h"
#include "quests/tree/BlessTreesCtrl.h"
#include "quests/tree/BlessTreesModel.h"
#include "session/net/MsgKey.h"
#include "shell/events/GameDispatcher.h"
#include "support/LogCapture.h"

namespace queststest {
namespace {

using game::GoldenEggModel;
using game::MsgKey;
using game::TurnEggModel;

struct Win {
  std::string name;
  int32_t id, time;
};

// Writes the count before the rows and returns the same body, so that callers can go on appending
// the fields that follow the list.
Body& wins(Body& b, const std::vector<Win>& list) {
  b.i32(static_cast<int32_t>(list.size()));
  for (const auto& w : list) b.str(w.name).i32(w.id).i32(w.time);
  return b;
}

// The own ids come after the winners and have a count of their own, so a body can be sound in its
// first list and cut short in its second.
Bytes openHammer(int32_t kind, const std::vector<Win>& luck, const std::vector<int32_t>& own) {
  Body b;
  b.i8(kind);
  wins(b, luck);
  b.i32(static_cast<int32_t>(own.size()));
  for (int32_t id : own) b.i32(id);
  return b.bytes();
}

// Times rise with the index, so the last entry is the newest and the one a newest-first list must
// put in front.
std::vector<Win> run(int32_t n, int32_t firstTime, const std::string& who) {
  std::vector<Win> out;
  for (int32_t i = 0; i < n; ++i) out.push_back({who + std::to_string(i), 1000 + i, firstTime + i});
  return out;
}

std::vector<int32_t> seq(int32_t from, int32_t n) {
  std::vector<int32_t> out;
  for (int32_t i = 0; i < n; ++i) out.push_back(from + i);
  return out;
}

class LotteryMessages : public QuestsFixture {
 protected:
  static GoldenEggModel& egg() { return GoldenEggModel::getInstance(); }
};

TEST_F(LotteryMessages, OpeningAsksBothEggsAndSmashesGoOutAsBytes) {
  game::GoldenEggCtrl::getInstance().openView();
  // The server's count runs on over the whole test: each opening sends one request per egg, hence
  // 2 here and 4 after the second opening.
  ASSERT_TRUE(got(MsgKey::MsgId_Lottery_OpenHammer, 2));
  const auto opens = server.received(MsgKey::MsgId_Lottery_OpenHammer);
  EXPECT_EQ(opens[0].body, Bytes{0});
  EXPECT_EQ(opens[1].body, Bytes{1});
  game::GoldenEggCtrl::getInstance().hitHammer(1, 2);
  ASSERT_TRUE(got(MsgKey::MsgId_Lottery_UseHammer, 1));
  EXPECT_EQ(server.received(MsgKey::MsgId_Lottery_UseHammer)[0].body, (Bytes{1, 2}));
  // A second opening asks again.
  game::GoldenEggCtrl::getInstance().openView();
  EXPECT_TRUE(got(MsgKey::MsgId_Lottery_OpenHammer, 4));
}

TEST_F(LotteryMessages, LuckyListsMergeNewestFirstAndOwnListsKeepTheLastTwenty) {
  dispatch(MsgKey::MsgId_Lottery_OpenHammer, openHammer(0, run(15, 100, "g"), seq(1000, 30)));
  ASSERT_TRUE(egg()._allLuckList);
  EXPECT_EQ(egg()._allLuckList->size(), 15u);
  ASSERT_TRUE(egg().selfList());
  EXPECT_EQ(egg().selfList()->size(), 20u);
  EXPECT_EQ(egg().selfList()->front(), 1029);  // the last id of the message first
  EXPECT_EQ(egg().selfList()->back(), 1010);
  // A kind of 2 is the colour egg; its 12 entries with later times lead the merged list.
  Body b;
  b.i8(2);
  wins(b, run(12, 110, "c"));
  dispatch(MsgKey::MsgId_Lottery_AllLuckyList, b.bytes());
  const auto& all = *egg()._allLuckList;
  // Fifteen entries with times 100 to 114 meet twelve with 110 to 121. The newest twenty are the
  // twelve colour ones and the golden ones from 114 down to 107, so 100 to 106 fall off.
  ASSERT_EQ(all.size(), 20u);
  EXPECT_EQ(all.front().time, 121);
  // The kind byte 2 of this message is stored as type 1, the number the smash messages use for the
  // colour egg.
  EXPECT_EQ(all.front().type, 1);
  EXPECT_EQ(all.back().time, 107);
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](auto& a, auto& c) { return a.time > c.time; }));
  EXPECT_FALSE(egg().selfExList());  // 702 leaves the own lists alone
}

TEST_F(LotteryMessages, SmashResultsInEachPrizeForm) {
  std::vector<std::string> seen;
  egg().addEventListener(GoldenEggModel::UPDATE_PRIZE_LIST, [&](platform::Event&) { seen.push_back("prize"); });
  egg().addEventListener(GoldenEggModel::UPDATE_SELFEX_LIST, [&](platform::Event&) { seen.push_back("selfex"); });
  // Form 0 with a count of 5 reads exactly three ids; only the first is won.
  dispatch(MsgKey::MsgId_Lottery_UseHammer, Body().i8(0).i8(0).i32(5).i32(1003).i32(1004).i32(1005).bytes());
  EXPECT_EQ(egg().prizeType, 0);
  EXPECT_EQ(*egg().prizeList(), (std::vector<int32_t>{1003, 1004, 1005}));
  EXPECT_EQ(*egg().selfList(), (std::vector<int32_t>{1003}));
  // Form 2 of the colour egg: every id enters its own list, the last in front.
  dispatch(MsgKey::MsgId_Lottery_UseHammer, Body().i8(1).i8(2).i32(3).i32(1001).i32(1002).i32(1006).bytes());
  EXPECT_EQ(*egg().prizeExList(), (std::vector<int32_t>{1001, 1002, 1006}));
  EXPECT_EQ(egg().selfExList()->front(), 1006);
  EXPECT_EQ(seen.back(), "prize");
  // An unknown form reads nothing and stores an empty list.
  dispatch(MsgKey::MsgId_Lottery_UseHammer, Body().i8(0).i8(7).i32(3).bytes());
  EXPECT_TRUE(egg().prizeList()->empty());
  // An own list of 20 stays at 20, the oldest dropped.
  dispatch(MsgKey::MsgId_Lottery_OpenHammer, openHammer(0, {}, seq(1000, 20)));
  // The id 1011 is in the list already and still enters a second time: 1000 to 1019 plus one makes
  // 21, so 1000 drops out and 1001 becomes the last.
  dispatch(MsgKey::MsgId_Lottery_UseHammer, Body().i8(0).i8(1).i32(1).i32(1011).bytes());
  EXPECT_EQ(egg().selfList()->size(), 20u);
  EXPECT_EQ(egg().selfList()->front(), 1011);
  EXPECT_EQ(egg().selfList()->back(), 1001);
}

TEST_F(LotteryMessages, CountsPastTheBodyAreDroppedWithTheModelUntouched) {
  dispatch(MsgKey::MsgId_Lottery_OpenHammer, openHammer(0, run(3, 10, "g"), {1001}));
  const auto before = *egg()._allLuckList;
  testsupport::LogCapture logs;
  struct Case {
    int32_t id;
    Bytes body;
  };
  // Each body promises more than it holds. The second has a complete winner's row and then nine
  // own ids with one present, so neither list may be stored before the whole body has been read.
  // The fifth has a count of 0 and one id, while form 0 needs three ids whatever its count says.
  // The last one lacks the prayer count after the gold.
  const std::vector<Case> cases = {
      {MsgKey::MsgId_Lottery_OpenHammer, Body().i8(0).i32(1000000).bytes()},
      {MsgKey::MsgId_Lottery_OpenHammer, Body().i8(0).i32(1).str("a").i32(1).i32(2).i32(9).i32(5).bytes()},
      {MsgKey::MsgId_Lottery_AllLuckyList, Body().i8(1).i32(-1).bytes()},
      {MsgKey::MsgId_Lottery_UseHammer, Body().i8(0).i8(2).i32(99).i32(1).bytes()},
      {MsgKey::MsgId_Lottery_UseHammer, Body().i8(0).i8(0).i32(0).i32(1).bytes()},
      {MsgKey::MsgId_Lottery_OpenEgg, Body().i32(5).bytes()},
      {MsgKey::MsgId_Lottery_UseLuckyEgg, Body().i8(1).i8(0).i32(70000).bytes()},
      {MsgKey::MsgId_Lottery_BigPrizeList, Body().i32(3).i32(1).bytes()},
      {MsgKey::MsgId_GoldTree_Pray, Body().i8(2).i32(5).bytes()},
  };
  int32_t prayers = 0;
  game::GameDispatcher::getInstance().addEventListener(game::BlessTreesModel::BLESS_UPDATA,
                                                       [&](platform::Event&) { ++prayers; });
  for (const auto& c : cases) dispatch(c.id, c.body);
  EXPECT_EQ(egg()._allLuckList->size(), before.size());
  EXPECT_EQ(*egg().selfList(), (std::vector<int32_t>{1001}));
  // No smash was accepted in this test, so the prize list must still be unset and not merely
  // empty.
  EXPECT_FALSE(egg().prizeList());
  EXPECT_TRUE(TurnEggModel::getInstance().itemIdArr().empty());
  EXPECT_TRUE(TurnEggModel::getInstance().bigPrizeArr().empty());
  EXPECT_EQ(prayers, 0);
}

TEST_F(LotteryMessages, TheTreePraysOnceAtATimeUntilTheAnswerOrADrop) {
  auto& ctrl = game::BlessTreesCtrl::getInstance();
  EXPECT_TRUE(ctrl.send());
  // The first prayer is still unanswered, so this call sends nothing and reports it with false.
  EXPECT_FALSE(ctrl.send());
  ASSERT_TRUE(got(MsgKey::MsgId_GoldTree_Pray, 1));
  EXPECT_TRUE(server.received(MsgKey::MsgId_GoldTree_Pray)[0].body.empty());
  // This answer travels over the connection instead of the direct dispatch: kind 3, 25000 gold and
  // a prayer count of 4. Its arrival releases the lock.
  server.send(peer::frame(MsgKey::MsgId_GoldTree_Pray, Body().i8(3).i32(25000).i32(4).bytes()));
  ASSERT_TRUE(peer::pumpUntil([&] { return !ctrl.inFlight(); }));
  EXPECT_EQ(ctrl.getBlessResult(), 3);
  EXPECT_EQ(game::BlessTreesModel::getInstance().gold, 25000);
  EXPECT_TRUE(ctrl.send());
  ASSERT_TRUE(got(MsgKey::MsgId_GoldTree_Pray, 2));
  // The second prayer gets no answer, so the loss of the connection has to release the lock as
  // well, or no further prayer could be sent.
  server.closeGame();
  ASSERT_TRUE(peer::pumpUntil([&] { return !ctrl.inFlight(); }));
}

TEST_F(LotteryMessages, CapsuleStateArrivesOnceARunAndDrawsCutTheOwnList) {
  auto& ctrl = game::TurnEggCtrl::getInstance();
  // Nothing in this test asks for the state, yet one empty request arrives. The draw below adds
  // none, as the later count of 1 shows.
  ASSERT_TRUE(got(MsgKey::MsgId_Lottery_OpenEgg, 1));
  EXPECT_TRUE(server.received(MsgKey::MsgId_Lottery_OpenEgg)[0].body.empty());
  ctrl.useLuckyEgg(3, 2);
  ASSERT_TRUE(got(MsgKey::MsgId_Lottery_UseLuckyEgg, 1));
  EXPECT_EQ(server.received(MsgKey::MsgId_Lottery_UseLuckyEgg)[0].body, (Bytes{3, 2}));
  EXPECT_EQ(server.count(MsgKey::MsgId_Lottery_OpenEgg), 1u);

  auto& m = TurnEggModel::getInstance();
  std::vector<std::string> seen;
  for (const char* t : {TurnEggModel::UPDATE_ITEMID, TurnEggModel::UPDATE_ITEMID_MORE, TurnEggModel::UPDATE_ISEND})
    m.addEventListener(t, [&seen, t](platform::Event&) { seen.push_back(t); });
  Body open;
  // The body holds 25 winners, 2 winners for the prize list, 20 own ids and the current count, in
  // that order. The winners are cut to 20 with the last one in front, so "p24" leads.
  wins(open, run(25, 0, "p"));
  wins(open, run(2, 0, "b"));
  open.i32(20);
  for (int32_t i = 0; i < 20; ++i) open.i32(1001 + i);
  open.i32(37);
  dispatch(MsgKey::MsgId_Lottery_OpenEgg, open.bytes());
  ASSERT_EQ(m.luckList().size(), 20u);
  EXPECT_EQ(m.luckList().front().name, "p24");
  EXPECT_EQ(m.prizeList().front().name, "b1");
  EXPECT_EQ(m.curCount(), 37);
  EXPECT_EQ(m.selfList()->front(), 1020);
  dispatch(MsgKey::MsgId_Lottery_UseLuckyEgg, Body().i8(1).i8(1).i32(2).i32(1005).i32(1005).bytes());
  // The suffix keeps two equal ids apart. The own list was already full with 20 ids, so taking in
  // both means dropping two others.
  EXPECT_EQ(m.itemIdArr(), (std::vector<std::string>{"1005_0", "1005_1"}));
  EXPECT_EQ(m.selfList()->size(), 20u);
  EXPECT_EQ(m.selfList()->front(), 1005);
  EXPECT_FALSE(m.isEnd());
  // Both messages have the same second byte, yet one id raises the single event and none raises
  // the event for more, as two ids did before. So the byte alone does not choose the event.
  dispatch(MsgKey::MsgId_Lottery_UseLuckyEgg, Body().i8(1).i8(0).i32(1).i32(1002).bytes());
  dispatch(MsgKey::MsgId_Lottery_UseLuckyEgg, Body().i8(1).i8(0).i32(0).bytes());
  EXPECT_EQ(seen, (std::vector<std::string>{"update_itemId_more", "update_isend", "update_itemId", "update_isend",
                                            "update_itemId_more", "update_isend"}));
  dispatch(MsgKey::MsgId_Lottery_BigPrizeList, Body().i32(2).i32(1006).i32(1012).bytes());
  ASSERT_TRUE(m.getPrizeInfo(1));
  // Places count from 0: place 1 is the second id, 1012, and place 2 lies past the end and gives
  // null.
  EXPECT_EQ(m.getPrizeInfo(1)->getInt("Csv_machineId"), 2);
  EXPECT_FALSE(m.getPrizeInfo(2));
  dispatch(MsgKey::MsgId_Lottery_CurCount, Body().i32(9).bytes());
  EXPECT_EQ(m.curCount(), 9);
}

TEST_F(LotteryMessages, CapsuleTableRowsLimitsAndPools) {
  auto& m = TurnEggModel::getInstance();
  ASSERT_FALSE(m.rows().empty());
  // The last row's machine is taken as the number of tabs, which fits as long as the rows are
  // ordered by machine.
  EXPECT_EQ(m.tabNum, m.rows().back()->getInt("Csv_machineId"));
  EXPECT_EQ(m.ID, 20901);
  for (const auto& row : m.getData(1)) {
    EXPECT_EQ(row->getInt("Csv_machineId"), 1);
    EXPECT_EQ(row->getInt("Csv_IsBigPrize"), 0);
  }
  // Showcase rows: ShowItem 1 only, ascending.
  const auto shown = egg().getGoldenObjectData();
  ASSERT_FALSE(shown.empty());
  for (const auto& row : shown) EXPECT_EQ(row->getInt("Csv_ShowItem"), 1);
}

}  // namespace
}  // namespace queststest
