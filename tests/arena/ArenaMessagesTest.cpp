// The arena messages against the scripted game server: every request byte for byte, each reply into the model
// with its event, the re-sends of 504 and 508, the daily counters, and cut or short bodies dropped before the
// model changes.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "arena/DailyTaskModel.h"
#include "peer/GamePeer.h"
#include "peer/PeerFrames.h"
#include "session/SessionHooks.h"
#include "support/LogCapture.h"

namespace arenatest {
namespace {

using game::ArenaModel;

// Replies go in through dispatch, and what the client sends is read back from server, so one case
// can follow both directions.
class ArenaMessages : public ArenaFixture {
 protected:
  // The ASSERT leaves SetUp when the connection fails, and gtest then skips the test body, so no
  // case runs without a server.
  void SetUp() override {
    ArenaFixture::SetUp();
    ASSERT_TRUE(cardstest::connectTo(server));
  }
  // Waits for at least n messages with this id, counted from the start of the case: after
  // waitFor(501), the next one needs waitFor(501, 2). The ASSERT leaves only this helper, so the
  // calling test carries on after a timeout.
  void waitFor(int32_t id, size_t n = 1) {
    ASSERT_TRUE(peer::pumpUntil([&] { return server.count(id) >= n; })) << id;
  }
  // Received messages pile up here for a whole case. gtest builds a new fixture for each test, so
  // counts and indexes do not carry over.
  peer::GamePeer server;
};

TEST_F(ArenaMessages, RequestsGoOutByteForByte) {
  auto& p = proto();
  p.sendArena();
  p.requestRoomListData(1, 4);
  p.requestEnterBattle(2, 8, 1);
  p.receiveMoney();
  p.sendReceiveHonour();
  p.upgradeMilitaryRank();
  p.sendOutRoom(2);
  p.sendRankReceiveHonour();
  p.send_UpdateWorldHeroes();
  p.enterArena();
  p.send_Race_Battle(3);
  // A ladder fight leaves isLook false, while asking for a report sets it. The ladder view uses
  // the flag to tell a lost fight from a lost replay.
  EXPECT_FALSE(model().isLook);
  p.send_BuyTimes(1);
  p.send_BuyCD();
  p.send_Race_Report(9999);
  EXPECT_TRUE(model().isLook);
  // Only the last id sent is waited for. Messages arrive in the order they were sent, so once 551
  // is in, the earlier ones can be compared.
  waitFor(551);
  // The bodies stand in arrival order, and the length of each list is the exact number of sends
  // expected for the id. Bytes{} means one message with an empty body, not an absent message.
  const std::vector<std::pair<int32_t, std::vector<Bytes>>> cases = {
      {501, {Bytes{}, Bytes{}, Bytes{}}},  // its own, then after 506 and after 507
      {502, {Body().i32(1).i32(4).bytes()}},
      {504, {Body().i32(2).i32(8).i32(1).bytes()}},
      {505, {Bytes{}}},
      {506, {Bytes{}}},
      {507, {Bytes{}}},
      {508, {Body().i32(2).bytes()}},
      {511, {Bytes{}}},
      {541, {Bytes{}}},
      {542, {Bytes{}}},
      {543, {Body().i32(3).bytes()}},
      {544, {Body().i32(1).bytes()}},
      {550, {Bytes{}}},
      {551, {Body().i32(9999).bytes()}},
  };
  for (const auto& [id, bodies] : cases) {
    auto got = server.received(id);
    // Checked with ASSERT, since with fewer messages than bodies got[i] below would read past the
    // end.
    ASSERT_EQ(got.size(), bodies.size()) << id;
    for (size_t i = 0; i < bodies.size(); ++i) EXPECT_EQ(got[i].body, bodies[i]) << id << " #" << i;
  }
  auto order = server.received();
  std::vector<int32_t> ids;
  for (const auto& r : order) ids.push_back(r.id);
  // Gives the position, among all received messages, of the nth message with this id, counting
  // from 0. seen++ runs only when the id matches, so other ids do not count. When there is no such
  // message the result is ids.size().
  auto at = [&](int32_t id, size_t nth) {
    size_t seen = 0;
    for (size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == id && seen++ == nth) return i;
    return ids.size();
  };
  // at(501, 1) is the second 501; the first one came from sendArena itself.
  EXPECT_EQ(at(501, 1), at(506, 0) + 1) << "501 follows 506 at once";
  EXPECT_EQ(at(501, 2), at(507, 0) + 1) << "501 follows 507 at once";
}

TEST_F(ArenaMessages, RoomStateRepliesFillTheModelWithTheirEvents) {
  // listenOn returns a list that grows by one payload per event, so size() counts the events and
  // the entries hold their data.
  auto& inits = listenOn(model(), ArenaModel::INIT_ARENA_INFO);
  auto& honour = listenOn(model(), ArenaModel::UPDATE_HONOUR);
  auto& domain = listenOn(model(), ArenaModel::DOMIN_INFO);
  EXPECT_FALSE(model().duelInfo().isOccupationRoom) << "an empty record before the first 501";
  EXPECT_FALSE(model().domainInfo());

  // The seven values land in the order of the vector below: room type, room id, battle level,
  // honour, battle count, gain rank, time.
  dispatch(501, Body().i32(2).i32(8).i32(1).i32(40).i32(3).i32(0).i32(600).bytes());
  ASSERT_EQ(inits.size(), 1u);
  // d is read only before the next 501. Later checks call duelInfo() again and so do not depend on
  // whether a reply refills the record or replaces it.
  const auto& d = model().duelInfo();
  EXPECT_EQ(std::vector<int32_t>({d.nRoomType, d.nRoomId, d.nBattleLv, d.nHonour, d.nBattleNum, d.isGainRank, d.time}),
            std::vector<int32_t>({2, 8, 1, 40, 3, 0, 600}));
  EXPECT_TRUE(d.isOccupationRoom);
  // Type 2 with room 8 counted as an occupied room, type 3 with room 0 does not: the flag follows
  // the new reply instead of keeping its old value.
  dispatch(501, Body().i32(3).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).bytes());
  EXPECT_FALSE(model().duelInfo().isOccupationRoom) << "the hall holds no room";

  dispatch(503, Body().i32(77).bytes());
  EXPECT_EQ(model().duelInfo().nHonour, 77);
  dispatch(506, Body().i32(55).bytes());
  // 509 has to come before 510, because domainInfo() is empty until 509 fills it. The first value
  // becomes nRoomId, the third nBattleNum.
  dispatch(509, Body().i32(4).i32(9).i32(2).bytes());
  ASSERT_EQ(domain.size(), 1u);
  EXPECT_EQ(model().domainInfo()->nRoomId, 4);
  EXPECT_EQ(model().domainInfo()->nBattleNum, 2);
  dispatch(510, Body().i32(31).bytes());
  EXPECT_EQ(model().domainInfo()->nHonour, 31);
  dispatch(511, Body().i32(66).bytes());
  // any_cast throws when the payload is not exactly an int32_t, so this loop checks the payload
  // type as well as the value.
  std::vector<int32_t> params;
  for (const auto& a : honour) params.push_back(std::any_cast<int32_t>(a));
  EXPECT_EQ(params, std::vector<int32_t>({2, 55, 2, 66})) << "503 and 510 carry 2, 506 and 511 their value";

  dispatch(505, Body().i8(0).bytes());
  EXPECT_EQ(model().duelInfo().isGainRank, 0);
  dispatch(505, Body().i8(1).bytes());
  EXPECT_EQ(model().duelInfo().isGainRank, 1);
}

TEST_F(ArenaMessages, RoomFightAndLeaveRepliesSendTheirRequestsAgain) {
  proto().requestRoomListData(3, 7);
  // The range differs from the 3 and 7 just requested. The repeated 502 must carry 5 and 10, which
  // shows that it takes the range from the model and not from the last request.
  model().begin = 5;
  model().end = 10;
  dispatch(504, Body().i32(0).i32(1).i32(1).i32(1).bytes());
  dispatch(504, Body().i32(3).i32(0).i32(0).i32(0).bytes());
  waitFor(501);
  waitFor(502, 2);
  EXPECT_EQ(server.received(502)[1].body, Body().i32(5).i32(10).bytes());

  // Gives the record a time of 600 and an occupied room, so that the effect of a successful 508
  // can be seen.
  dispatch(501, Body().i32(2).i32(8).i32(1).i32(40).i32(3).i32(0).i32(600).bytes());
  // Listening starts after the 504 replies, so the list holds only events raised from here on.
  auto& daily = listenOn(game::DailyTaskModel::getInstance(), game::DailyTaskModel::UPDATE_DAILYTASK_LIST);
  dispatch(508, Body().i8(0).bytes());
  EXPECT_EQ(model().duelInfo().time, 600) << "a failed leave changes nothing";
  EXPECT_TRUE(daily.empty());
  dispatch(508, Body().i8(1).bytes());
  EXPECT_EQ(model().duelInfo().time, 0);
  EXPECT_FALSE(model().duelInfo().isOccupationRoom);
  EXPECT_EQ(daily.size(), 1u);
  waitFor(501, 2);
  waitFor(502, 3);
  EXPECT_EQ(server.received(502)[2].body, Body().i32(5).i32(10).bytes());
}

TEST_F(ArenaMessages, RoomListReadsPlayersBarriersAndEmptyRoomsAndAsksRushLevels) {
  auto& lists = listenOn(model(), ArenaModel::UPDATE_ROOMLIST);
  // A count of 0 is a valid reply: the list ends up empty and the event is still raised.
  dispatch(502, Body().i32(0).bytes());
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_TRUE(model().roomList().empty());

  // Rows differ in length. After the first number comes the state, and 0 ends the row. Otherwise a
  // type follows: 1 has only the barrier id after it, 0 and 2 have eleven player fields.
  // Misreading one row would shift all the rows behind it.
  Body b;
  b.i32(4);
  b.i32(1).i32(0);                    // empty room: the next row follows at once
  b.i32(2).i32(1).i32(1).i32(10201);  // an NPC barrier
  b.i32(3).i32(1).i32(0).i32(900).str("橙").i32(60).i32(1).i32(2).i32(16).i32(5).i32(107).i32(8000).i32(3).i32(4);
  b.i32(4).i32(1).i32(2).i32(901).str("白").i32(30).i32(0).i32(1).i32(3).i32(0).i32(101).i32(100).i32(0).i32(0);
  dispatch(502, b.bytes());
  const auto& rooms = model().roomList();
  ASSERT_EQ(rooms.size(), 4u);
  EXPECT_EQ(rooms[0]->roomState, 0);
  EXPECT_EQ(rooms[1]->barrieId, 10201);
  EXPECT_TRUE(rooms[1]->isBarrier());
  EXPECT_EQ(rooms[2]->actorName, "橙");
  EXPECT_EQ(rooms[2]->militaryRank, 16);
  EXPECT_EQ(rooms[2]->defense, 4);
  EXPECT_EQ(rooms[3]->type, 2) << "a treasure reads like a player";
  EXPECT_EQ(rooms[3]->cardId, 101);
  EXPECT_EQ(model().idleRoomList().size(), 1u);
  // The request names actor 900 from row 3, whose card is 107. Row 4, actor 901 with card 101,
  // asks for nothing.
  waitFor(882);
  EXPECT_EQ(server.received(882)[0].body, Body().i32(0).i32(900).bytes()) << "only the quality-16 lead card";
  dispatch(502, b.bytes());
  waitFor(882, 2);
  EXPECT_EQ(server.count(882), 2u) << "asked again at every read";
}

TEST_F(ArenaMessages, LadderRepliesFillTheModel) {
  // This local hides the fixture's self(), hence the this->self() calls further down.
  auto& self = listenOn(model(), ArenaModel::UPDATA_SELFINFO);
  auto& changes = listenOn(model(), ArenaModel::CHALLENGELIST_CHANGE);
  auto& heroes = listenOn(model(), ArenaModel::UPDATA_HEROESLIST);
  auto& notices = listenOn(model(), ArenaModel::UPDATA_NOTICE);
  auto& rolls = listenOn(model(), ArenaModel::ROLL_NOTICE);

  dispatch(545, selfInfo(12, 3, 1, 2, 40));
  ASSERT_EQ(self.size(), 1u);
  EXPECT_EQ(this->self().order, 12);
  EXPECT_EQ(this->self().cdTime, 40);
  // 15 challenges, less 3 used, plus the 2 bought less the 1 of those already used, gives 13.
  EXPECT_EQ(ArenaModel::getArenaChallengCount(), 15 - 3 + 1);

  Body t;
  target(t, 1, 101, 11, "甲");
  target(t, 2, 102, 10, "乙");
  dispatch(546, t.bytes());
  ASSERT_EQ(changes.size(), 1u);
  ASSERT_TRUE(model().challengeList());
  ASSERT_EQ(model().challengeList()->size(), 2u);
  EXPECT_EQ((*model().challengeList())[1]->actorName, "乙");
  EXPECT_EQ((*model().challengeList())[1]->camp, 2);

  Body h;
  // The extra argument 2 comes back as prevOrder.
  target(h, 3, 103, 1, "冠", 2);
  dispatch(541, h.bytes());
  ASSERT_EQ(heroes.size(), 1u);
  EXPECT_EQ((*model().heroesList())[0]->prevOrder, 2);
  EXPECT_EQ((*model().heroesList())[0]->fightpower, 9000);

  Body r;
  // The limit is 48 * 3600 = 172800 seconds: an age of 172799 is kept, 172800 is not. The last
  // argument is the report id, so finding ids 1 and 3 proves that the middle record went.
  r.raw(record(48 * 3600 - 1, 1, 12, 10, 1, 1)).raw(record(48 * 3600, 0, 12, 13, 0, 2)).raw(record(0, 0, 1, 2, 1, 3));
  dispatch(547, r.bytes());
  ASSERT_EQ(notices.size(), 1u);
  ASSERT_EQ(model().recordList()->size(), 2u) << "48 hours old is dropped, a second less stays";
  EXPECT_EQ((*model().recordList())[0]->reportId, 1);
  EXPECT_EQ((*model().recordList())[1]->reportId, 3);

  dispatch(548, Body().str("公告").bytes());
  ASSERT_EQ(rolls.size(), 1u);
  EXPECT_EQ(std::any_cast<std::string>(rolls[0]), "公告");

  // 549 carries a position counted from 0 and then one target. Position 1 replaces the second
  // entry, and its index becomes 1 although the target was written with 9.
  Body c;
  c.i32(1);
  target(c, 9, 104, 9, "丙");
  dispatch(549, c.bytes());
  EXPECT_EQ((*model().challengeList())[1]->actorName, "丙");
  EXPECT_EQ((*model().challengeList())[1]->index, 1);
  Body out;
  // Position 2 is one past the end of a list of two.
  out.i32(2);
  target(out, 8, 104, 8, "丁");
  dispatch(549, out.bytes());
  EXPECT_EQ(changes.size(), 3u) << "outside the list: nothing replaced, the event still raised";
  EXPECT_EQ((*model().challengeList())[0]->actorName, "甲");
  EXPECT_EQ(model().challengeList()->size(), 2u);
}

TEST_F(ArenaMessages, CooldownPurchaseResultsToastAndCountDaily) {
  auto& daily = listenOn(game::DailyTaskModel::getInstance(), game::DailyTaskModel::UPDATE_DAILYTASK_LIST);
  auto& results = listenOn(model(), ArenaModel::RESULT_BUYCD);
  // The third value is the running total of daily events, not the number for that code: code 0
  // adds none, while 1, 2 and 5 add one each. Code 5 shows no toast but still counts.
  const std::vector<std::tuple<int32_t, std::string, size_t>> cases = {
      {0, "购买CD失败", 0}, {1, "购买CD成功", 1}, {2, "已冷却完不需要购买", 2}, {5, "", 3}};
  for (const auto& [code, toast, dailyCount] : cases) {
    const size_t before = toasts().size();
    dispatch(550, Body().i8(code).bytes());
    if (toast.empty())
      EXPECT_EQ(toasts().size(), before) << code;
    else
      EXPECT_TRUE(toasted(toast)) << code;
    EXPECT_EQ(daily.size(), dailyCount) << code;
  }
  EXPECT_EQ(results.size(), 4u);
}

TEST_F(ArenaMessages, CutAndShortBodiesAreDroppedWithTheModelUnchanged) {
  // Each ladder list gets one entry first, so that an unchanged list can be told from one that was
  // emptied.
  targets({{1, 11}});
  dispatch(541, [] {
    Body b;
    target(b, 3, 103, 1, "冠", 2);
    return b.bytes();
  }());
  dispatch(547, record(10, 1, 2, 1, 1, 5));
  testsupport::LogCapture logs;
  // Takes a copy and drops its last 3 bytes, which leaves the first row whole and the second
  // short. The body must hold at least 3 bytes, or the unsigned size would wrap.
  auto cut = [](Bytes b) {
    b.resize(b.size() - 3);
    return b;
  };
  Body t;
  target(t, 1, 101, 9, "甲");
  target(t, 2, 101, 8, "乙");
  dispatch(546, cut(t.bytes()));
  Body h;
  target(h, 3, 103, 1, "x", 1);
  target(h, 4, 103, 2, "y", 1);
  dispatch(541, cut(h.bytes()));
  dispatch(547, cut(Body().raw(record(1, 1, 2, 1, 1, 6)).raw(record(1, 1, 2, 1, 1, 7)).bytes()));
  // Even an empty room takes two numbers, so three rows need at least 24 bytes and only 8 follow
  // the count.
  dispatch(502, Body().i32(3).i32(1).i32(0).bytes());  // a count the body cannot hold
  dispatch(501, Body().i32(2).i32(8).bytes());
  dispatch(545, Body().i32(1).bytes());
  // The first row of the cut 546 was complete and had order 9. Order 11 still standing shows that
  // no row is stored before the whole body has been read.
  EXPECT_EQ(model().challengeList()->size(), 1u);
  EXPECT_EQ((*model().challengeList())[0]->order, 11);
  EXPECT_EQ(model().heroesList()->size(), 1u);
  EXPECT_EQ((*model().recordList())[0]->reportId, 5);
  EXPECT_TRUE(model().roomList().empty());
  EXPECT_EQ(model().duelInfo().nRoomId, 0);
  EXPECT_EQ(self().order, 0);
  EXPECT_TRUE(logs.contains("message 546: row 2 is cut"));
  EXPECT_TRUE(logs.contains("message 541: row 2 is cut"));
  EXPECT_TRUE(logs.contains("message 547: row 2 is cut"));
  EXPECT_TRUE(logs.contains("message 502: count 3 does not fit"));
}

// Hostile ladder records (545) whose counters no player can have: each is dropped with its field named, the last
// sound record stands and the challenges left come from sound counts (a used count of -2^31 overflowed them).
TEST_F(ArenaMessages, ALadderRecordWithACounterOutOfRangeIsDroppedWithItsField) {
  struct Case {
    const char* line;
    Bytes body;
  } cases[] = {
      {"challenges used is -2147483648", selfInfo(13, INT32_MIN, 0, 0, 0)},
      {"bought challenges is 2147483647", selfInfo(13, 0, 0, INT32_MAX, 0)},
      {"bought challenges used is -1", selfInfo(13, 0, -1, 0, 0)},
      {"cooldown is -5", selfInfo(13, 0, 0, 0, -5)},
  };
  testsupport::LogCapture logs;
  // The frames are joined into one send and arrive back to back, so a dropped record must not cost
  // the frame behind it.
  std::vector<Bytes> frames;
  for (const auto& c : cases) frames.push_back(peer::message(545, c.body));
  frames.push_back(peer::message(545, selfInfo(14, 4, 0, 1, 0)));  // the sound one that follows
  server.send(peer::concat(frames));
  // The bad records carry order 13 and the sound one 14, so reaching 14 means that the four before
  // it have been handled.
  ASSERT_TRUE(peer::pumpUntil([&] { return self().order == 14; }));
  for (const auto& c : cases)
    EXPECT_EQ(logs.count(std::string("message 545: ") + c.line + ", outside 0..100000000; dropped"), 1u) << c.line;
  // 15 less 4 used plus 1 bought and unused gives 12; nothing from the dropped records enters the
  // sum.
  EXPECT_EQ(ArenaModel::getArenaChallengCount(), 15 - 4 + 1);
}

TEST_F(ArenaMessages, TheDailyResetAsksForTheArenaStateAgain) {
  // 117 needs no body; its arrival alone makes the client send 501.
  dispatch(117, {});
  waitFor(501);
  EXPECT_TRUE(server.received(501)[0].body.empty());
}

}  // namespace
}  // namespace arenatest
