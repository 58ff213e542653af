// The leaderboards' messages against the scripted game server: the board requests byte for byte, each board's
// row form into its model list with record reuse, the call-board routed by type to its four owners, and counts
// or rows the body cannot hold dropped with the model unchanged.
#include <gtest/gtest.h>

#include "arena/ArenaFixture.h"
#include "arena/ArenaHooks.h"
#include "arena/rankings/ProtocalRankInfo.h"
#include "arena/rankings/RankModel.h"
#include "campaign/TowerModel.h"
#include "peer/GamePeer.h"
#include "session/protocal/ProtocalCommonInfo.h"
#include "support/LogCapture.h"

namespace arenatest {
namespace {

using game::RankInfo;
using game::RankModel;

// One row of a board reply; values are the board's value ints in wire order.
Body& row(Body& b, int32_t place, int32_t actor, const std::string& name, bool gender, int32_t camp,
          std::vector<int32_t> values, int32_t rise = 2) {
  b.i8(place).i32(actor).str(name);
  // Nothing in the message marks whether the gender byte is there. The flag has to match the form
  // the reader expects for that message id, or the fields after it shift by one byte.
  if (gender) b.i8(1);
  b.i8(camp);
  for (int32_t v : values) b.i32(v);
  // Returns the body passed in, so rows can be appended one after another to the same message.
  return b.i8(rise);
}

Bytes board(int32_t own, int32_t n, bool gender, size_t values, int32_t firstActor = 1) {
  Body b;
  // The head is own place, own rise type 1 and the row count as an int. Rows then count up from
  // place 1 with camps 1, 2, 1 and so on. For n = 3 and firstActor = 50 the actors are 50, 51, 52
  // and their values 100, 101, 102, each repeated as often as the board has value ints.
  b.i8(own).i8(1).i32(n);
  for (int32_t i = 0; i < n; ++i)
    row(b, i + 1, firstActor + i, "p" + std::to_string(firstActor + i), gender, 1 + i % 2,
        std::vector<int32_t>(values, 100 + i));
  return b.bytes();
}

Body& rankNotice(Body& b, const std::string& name) {
  // The ints differ from one another, so a reader that skips or swaps a field is caught: 8 must
  // come back as mOldActorId and 99 as mValue.
  return b.i32(0).str(name).i32(7).str("old").i32(8).i32(40).i32(99);
}

class RankMessages : public ArenaFixture {
 protected:
  // Repeated calls return the same model, which is why a list stored by one dispatch can be read
  // by a later call.
  static RankModel& rank() { return game::ModenManager::getInstance().initRankModel(); }
  static game::ProtocalRankInfo& proto() { return game::ProtocalRankInfo::getInstance(); }
};

TEST_F(RankMessages, RequestsGoOutByteForByte) {
  peer::GamePeer server;
  ASSERT_TRUE(cardstest::connectTo(server));
  auto& p = proto();
  p.send_Level(0);
  p.send_Honour(0);
  p.send_FightPower(0);
  p.send_EliteBarrier(0);
  p.send_CardQuanlity(3);
  p.send_Equipment(2);
  p.send_Lottery(0);
  p.send_TowerPos(0);
  // The caller gives two numbers, yet the message has four bytes: 1, 50, 255, 255. It is sent
  // last, so waiting for 470 covers the eight requests before it.
  p.send_AttackWins(1, 50);
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(470) == 1; }));
  const std::vector<std::pair<int32_t, Bytes>> cases = {
      {461, Body().i8(0)}, {462, Body().i8(0)}, {463, Body().i8(0)},
      {464, Body().i8(0)}, {465, Body().i8(3)}, {466, Body().i8(2)},
      {467, Body().i8(0)}, {468, Body().i8(0)}, {470, Body().i8(1).i8(50).i8(255).i8(255)},
  };
  for (const auto& [id, body] : cases) {
    auto got = server.received(id);
    // Exactly one message per id: a repeated request fails here, and the assert also guards the
    // access to got[0].
    ASSERT_EQ(got.size(), 1u) << id;
    EXPECT_EQ(got[0].body, body) << id;
  }
}

TEST_F(RankMessages, EachBoardReadsItsRowFormIntoItsList) {
  struct Case {
    int32_t id;
    bool gender;
    std::vector<int32_t> values;
    // A pointer to the model's member lets one loop check eight different lists. The optional
    // tells a board that has not been answered yet from one that came back empty.
    std::optional<game::RankList> RankModel::*list;
    // Returns the fields filled from the value ints, in wire order, so the result can be compared
    // with the values that were sent.
    std::function<std::vector<int32_t>(const RankInfo&)> fields;
  };
  const std::vector<Case> cases = {
      {461, true, {41}, &RankModel::levelList, [](const RankInfo& r) { return std::vector{r.nLevel}; }},
      {462,
       true,
       {5, 900},
       &RankModel::honourList,
       [](const RankInfo& r) {
         return std::vector{r.nRank, r.nHonour};
       }},
      {463, true, {12345}, &RankModel::fightPower, [](const RankInfo& r) { return std::vector{r.nFightPower}; }},
      {464, true, {77}, &RankModel::eliteBarrier, [](const RankInfo& r) { return std::vector{r.nEliteBarrier}; }},
      {465, false, {300}, &RankModel::cardQuanlity, [](const RankInfo& r) { return std::vector{r.nScore}; }},
      {466, false, {301}, &RankModel::equipment, [](const RankInfo& r) { return std::vector{r.nScore}; }},
      {467, false, {9}, &RankModel::lottery, [](const RankInfo& r) { return std::vector{r.nCount}; }},
      {468, false, {151}, &RankModel::towerPos, [](const RankInfo& r) { return std::vector{r.layer}; }},
  };
  auto& events = listenOn(rank(), RankModel::BACK_UPDATA_LIST);
  for (const auto& c : cases) {
    EXPECT_FALSE(rank().*c.list) << c.id << " absent before its first reply";
    Body b;
    b.i8(static_cast<int8_t>(200)).i8(1).i32(2);  // a byte 200 reads as -56
    row(b, 1, 11, "甲", c.gender, 2, c.values, 0);
    row(b, 2, 12, "乙", c.gender, 1, c.values, 1);
    dispatch(c.id, b.bytes());
    ASSERT_TRUE(rank().*c.list) << c.id;
    const auto& list = *(rank().*c.list);
    ASSERT_EQ(list.size(), 2u) << c.id;
    EXPECT_EQ(list[1]->nRanking, 2) << c.id;
    EXPECT_EQ(list[1]->nActorID, 12) << c.id;
    EXPECT_EQ(list[1]->actorName, "乙") << c.id;
    // Boards 465 to 468 carry no gender byte, and their records keep 0.
    EXPECT_EQ(list[1]->gender, c.gender ? 1 : 0) << c.id;
    EXPECT_EQ(list[0]->camp, 2) << c.id;
    EXPECT_EQ(c.fields(*list[1]), c.values) << c.id;
    EXPECT_EQ(list[1]->riseType, 1) << c.id;
    EXPECT_EQ(RankInfo::myRanking, -56) << c.id;
    EXPECT_EQ(RankInfo::myRiseType, 1) << c.id;
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(std::any_cast<game::RankList>(events.back()).size(), 2u) << c.id;
  }
  // One event for each reply, eight in all.
  EXPECT_EQ(events.size(), cases.size());
}

TEST_F(RankMessages, SixBoardsReuseAndCutTheirRecordsCardAndArtifactBoardsBuildNew) {
  dispatch(461, board(3, 20, true, 1));
  // A copy of the pointers, which keeps all 20 records alive after the list is cut to three.
  // Without it a freed address could be handed out again and the comparison below would prove
  // nothing.
  const auto before = *rank().levelList;
  dispatch(461, board(4, 3, true, 1, 50));
  const auto& after = *rank().levelList;
  ASSERT_EQ(after.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(after[i].get(), before[i].get()) << "record " << i << " reused";
  // The first record had actor 3 and now has 52 (50 + 2): the object is the same, its content is
  // new.
  EXPECT_EQ(after[2]->nActorID, 52);
  EXPECT_EQ(RankInfo::myRanking, 4);

  dispatch(465, board(1, 4, false, 1));
  const auto cards = *rank().cardQuanlity;
  // The same bytes again, so a difference can come only from the records' identity. The copy in
  // cards keeps the old ones alive for the comparison.
  dispatch(465, board(1, 4, false, 1));
  EXPECT_NE(rank().cardQuanlity->front().get(), cards.front().get()) << "the sub-boards share a list: new records";

  auto& events = listenOn(rank(), RankModel::BACK_UPDATA_LIST);
  dispatch(468, board(0, 0, false, 1));
  // The list is present but empty, unlike the absent one before a first reply.
  ASSERT_TRUE(rank().towerPos);
  EXPECT_TRUE(rank().towerPos->empty());
  ASSERT_EQ(events.size(), 1u) << "an empty board raises its event too";
}

TEST_F(RankMessages, TheWarriorBoardOverwritesTheOwnPlace) {
  dispatch(461, board(3, 1, true, 1));
  game::Order body(board(7, 2, true, 4));
  // readBoard is called directly and hands back the rows, so nothing is dispatched and no list of
  // the model is filled.
  auto rows = game::ProtocalRankInfo::readBoard(470, body);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  // Row 2 has index 1, so each of its four value ints is 100 + 1.
  EXPECT_EQ((*rows)[1].cardId, 101);
  EXPECT_EQ((*rows)[1].nDefenseWins, 101);
  // The own place is one static shared by every board. Reading 470 replaces the 3 left by the
  // level board with 7.
  EXPECT_EQ(RankInfo::myRanking, 7);
  EXPECT_EQ(rank().levelList->size(), 1u) << "470 is not a board of this model";
}

TEST_F(RankMessages, BoardsTheBodyCannotHoldAreDroppedWithTheModelUnchanged) {
  // A good board first, with own place 5 and two rows, so that any later change to the model would
  // show.
  dispatch(462, board(5, 2, true, 2));
  auto& events = listenOn(rank(), RankModel::BACK_UPDATA_LIST);
  testsupport::LogCapture logs;
  Bytes cut = board(9, 2, true, 2);
  // Two bytes less takes the last row's rise byte and one byte of its last int. Row 1 stays whole,
  // so the failure is found at row 2.
  cut.resize(cut.size() - 2);
  dispatch(462, cut);
  dispatch(462, Body().i8(9).i8(0).i32(100000).bytes());
  dispatch(462, Body().i8(9).i8(0).i32(-1).bytes());
  dispatch(463, Body().i8(9).bytes());
  dispatch(465, board(9, 2, true, 1));  // a gender byte where 465 has none: the rows run past the end
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(rank().honourList->size(), 2u);
  EXPECT_FALSE(rank().fightPower);
  // The refused boards with a readable head all said 9. The own place stays 5 because it is stored
  // only once the whole board has been read.
  EXPECT_EQ(RankInfo::myRanking, 5);
  EXPECT_TRUE(logs.contains("message 462: row 2 is cut"));
  EXPECT_TRUE(logs.contains("message 462: count 100000 does not fit"));
  EXPECT_TRUE(logs.contains("message 462: count -1 does not fit"));
  EXPECT_TRUE(logs.contains("message 463: the board's head is cut"));
}

TEST_F(RankMessages, CallBoardNoticesGoToTheOwnerOfTheirType) {
  std::vector<std::pair<std::string, game::ShopNoticeList>> shops;
  auto& hooks = game::ArenaHooks::instance();
  auto keep = [&](const char* name) {
    // The name is captured by value because keep's parameter is gone when the hook runs later. The
    // list of calls is shared by reference, so it also records the order in which the hooks ran.
    return [&shops, name](game::ShopNoticeList l) { shops.emplace_back(name, std::move(l)); };
  };
  hooks.secretShopBuyRecord = keep("secret");
  hooks.badgeShopBuyRecord = keep("badge");
  hooks.diamondShopBuyRecord = keep("diamond");
  hooks.giftShopBuyRecord = keep("gift");
  hooks.tshopBuyRecord = keep("t");
  hooks.sshopBuyRecord = keep("s");
  auto& rankEvents = listenOn(rank(), RankModel::UPDATA_NOTICE);
  // Both models raise "updata_notice": the arena's are counted apart.
  std::vector<std::any> arenaEvents;
  model().addEventListener(game::ArenaModel::UPDATA_NOTICE,
                           [&arenaEvents](platform::Event& e) { arenaEvents.push_back(e.data()); });
  auto& tower = game::ModenManager::getInstance().initTowerModel();

  for (int32_t type : {0, 12, 27}) {
    Body b;
    rankNotice(rankNotice(b.i8(type).i8(2), "a"), "b");
    dispatch(474, b.bytes());
    // Two after each round, not four or six: a new call-board replaces the one before it.
    ASSERT_EQ(rank().noticeData().size(), 2u) << type;
    EXPECT_EQ(rank().noticeData()[1].mActorName, "b");
    EXPECT_EQ(rank().noticeData()[1].type, type);
    EXPECT_EQ(rank().noticeData()[1].mOldActorId, 8);
    EXPECT_EQ(rank().noticeData()[1].mValue, 99);
  }
  EXPECT_EQ(rankEvents.size(), 3u);

  dispatch(474, Body().i8(14).i8(1).i32(0).i32(3).i32(21).str("左").i32(22).str("右").i8(1).bytes());
  ASSERT_EQ(arenaEvents.size(), 1u);
  // The arena model keeps its notices in a std::any, so the cast must name the exact list type.
  auto arena = std::any_cast<game::ArenaNoticeList>(model().noticeData());
  ASSERT_EQ(arena.size(), 1u);
  EXPECT_EQ(arena[0].type, 14);
  EXPECT_EQ(arena[0].mRightActorName, "右");
  EXPECT_EQ(arena[0].winFlags, 1);

  dispatch(474, Body().i8(26).i8(1).i32(0).i32(31).str("塔").i32(5).bytes());
  ASSERT_EQ(tower.noticeData().size(), 1u);
  EXPECT_EQ(tower.noticeData()[0].mActorName, "塔");
  EXPECT_EQ(tower.noticeData()[0].tax, 5);
  EXPECT_EQ(tower.noticeData()[0].type, 26);

  // The type is also sent as the item number. The checks below can then tie each hook to its type:
  // the fourth call must be "gift" with 20 + 3 = 23.
  for (int32_t type = 20; type <= 25; ++type)
    dispatch(474, Body().i8(type).i8(1).i32(600).i32(41).str("买").i32(3001).str("物").i32(type).bytes());
  const std::vector<std::string> order = {"secret", "badge", "diamond", "gift", "t", "s"};
  ASSERT_EQ(shops.size(), order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(shops[i].first, order[i]);
    ASSERT_EQ(shops[i].second.size(), 1u);
    EXPECT_EQ(shops[i].second[0].time, 600);
    EXPECT_EQ(shops[i].second[0].mStrItemName, "物");
    EXPECT_EQ(shops[i].second[0].mItemNum, static_cast<int32_t>(20 + i));
  }

  testsupport::LogCapture logs;
  // The rows have the arena's form, so if one of these types were sent on to the arena it would
  // parse in full and raise an event.
  for (int32_t type : {17, 18, 19, 28, -1})
    dispatch(474, Body().i8(type).i8(1).i32(0).i32(3).i32(21).str("x").i32(22).str("y").i8(1).bytes());
  EXPECT_EQ(arenaEvents.size(), 1u) << "types 17 to 19 and unknown types change nothing";
  EXPECT_EQ(rankEvents.size(), 3u);
  EXPECT_TRUE(logs.lines.empty()) << "and leave no trace";
}

TEST_F(RankMessages, ACallBoardTheBodyCannotHoldStoresNothing) {
  Body good;
  // Stored first, so a refused message that cleared or overwrote the list would be noticed.
  rankNotice(good.i8(1).i8(1), "kept");
  dispatch(474, good.bytes());
  testsupport::LogCapture logs;
  Body cut;
  rankNotice(rankNotice(cut.i8(1).i8(2), "a"), "b");
  Bytes bytes = cut.bytes();
  // The missing byte belongs to the last int of row 2. Row 1 can be read in full, yet it is not
  // stored either: the list is taken whole or not at all.
  bytes.resize(bytes.size() - 1);
  dispatch(474, bytes);
  Body over;
  rankNotice(over.i8(1).i8(5), "a");
  dispatch(474, over.bytes());
  dispatch(474, Body().i8(26).bytes());
  // A row of type 26 has two ints, a name and another int. The eight bytes left hold just the two
  // ints, so the count is refused before any row is read.
  dispatch(474, Body().i8(26).i8(1).i32(0).i32(31).bytes());
  ASSERT_EQ(rank().noticeData().size(), 1u);
  EXPECT_EQ(rank().noticeData()[0].mActorName, "kept");
  EXPECT_TRUE(game::ModenManager::getInstance().initTowerModel().noticeData().empty());
  EXPECT_TRUE(logs.contains("message 474: row 2 is cut"));
  EXPECT_TRUE(logs.contains("message 474: count 5 does not fit"));
  EXPECT_TRUE(logs.contains("message 474: the call-board head is cut"));
  EXPECT_TRUE(logs.contains("message 474: count 1 does not fit the 8 bytes"));
}

TEST_F(RankMessages, CampFilterAndOpenDays) {
  dispatch(461, board(1, 5, true, 1));
  // The five rows have camps 1, 2, 1, 2, 1. Alliance gets places 1, 3 and 5, and tribe gets 2 and
  // 4.
  auto alliance = RankModel::filteCamp(*rank().levelList, RankModel::allianceCamp);
  ASSERT_EQ(alliance.size(), 3u);
  EXPECT_EQ(alliance[1]->nRanking, 3);
  EXPECT_EQ(RankModel::filteCamp(*rank().levelList, RankModel::tribeCamp).size(), 2u);
  // Camp 0 is matched like any other value and does not mean "all" here.
  EXPECT_TRUE(RankModel::filteCamp(*rank().levelList, 0).empty());

  EXPECT_EQ(rank().openTime(), 0);
  const int32_t now = static_cast<int32_t>(clock->wallMs() / 1000);
  // One second short of eight days counts as 7. Another 1000 ms on the clock completes the day
  // without a new message, so the count follows the running clock and is rounded down.
  dispatch(90, Body().i32(now - 8 * 86400 + 1).i32(now).bytes());
  EXPECT_EQ(rank().openTime(), 7);
  advance(1000);
  EXPECT_EQ(rank().openTime(), 8);
}

}  // namespace
}  // namespace arenatest
