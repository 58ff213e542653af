// The friend records and messages against the scripted game server: every request byte for byte, each record
// form field by field, the lists and events each handler leaves, cut bodies and the routing of 310.
#include <gtest/gtest.h>

#include "FriendFixture.h"
#include "peer/PeerFrames.h"
#include "session/net/Connection.h"
#include "session/protocal/ProtocalLoginState.h"
#include "social/friend/LookPlayerCtrl.h"
#include "social/friend/SamePlayerModel.h"
#include "support/LogCapture.h"
#include "uikit/alert/Alert.h"

namespace friendtest {
namespace {

using game::FriendModel;

// Adds nothing to the fixture; most tests dispatch a body directly and read the model, and those
// about the connection let the server send or receive.
class FriendMessages : public FriendFixture {};

TEST_F(FriendMessages, RequestsGoOutByteForByte) {
  auto& p = proto();
  p.requestFindFriend(0, "阿");
  p.requestAddFriend(7);
  p.agreeAddFriend(8);
  p.refuseAddFriend(9);
  p.removeFriend(10);
  p.sendStamina(11);
  p.acceptStamina(12);
  p.fightFriend(13);
  p.requestChangeAssistPos(14, 3);
  p.requestUseAssist(15, 4);
  p.send_Friend_Detail(16);
  p.send_Same_Friend(1);
  p.requestRecommendFriend();
  // The request for 412 is the last one sent, so its arrival means that the others have arrived
  // before it on the same connection.
  waitFor(412);
  // Widths differ between similar requests: the position is four bytes in 306 but one in 394. The
  // text of 381 has a two-byte length that includes the closing zero, so the three bytes of "阿"
  // give 4.
  const std::vector<std::pair<int32_t, Bytes>> cases = {
      {381, Body().i32(0).i16(4).raw({0xE9, 0x98, 0xBF, 0}).bytes()},
      {382, Body().i32(7).bytes()},
      {383, Body().i32(8).bytes()},
      {384, Body().i32(9).bytes()},
      {385, Body().i32(10).bytes()},
      {387, Body().i32(11).bytes()},
      {388, Body().i32(12).bytes()},
      {154, Body().i32(13).bytes()},
      {306, Body().i32(14).i32(3).bytes()},
      {394, Body().i32(15).i8(4).bytes()},
      {398, Body().i32(16).bytes()},
      {399, Body().i16(1).bytes()},
      {412, Bytes{}},
  };
  for (const auto& [id, body] : cases) {
    // Each id occurs once in the table, so exactly one message is expected and a doubled request
    // fails as well.
    auto got = server.received(id);
    ASSERT_EQ(got.size(), 1u) << id;
    EXPECT_EQ(got[0].body, body) << id;
  }
}

TEST_F(FriendMessages, AFriendRecordIsReadFieldByField) {
  // The values differ from the defaults of Rec wherever a mix-up could hide, and the two pieces
  // sit in slots 1 and 5 with gaps around them.
  Rec r{.actor = 42,
        .name = "远方",
        .flags = 2,
        .card = 103,
        .level = 33,
        .cardLevel = 7,
        .world = 4,
        .login = 99,
        .battleTime = 12,
        .sendStamina = 1,
        .equips = {0, 5001, 0, 0, 0, 5002}};
  dispatch(389, friendRecord(r));
  ASSERT_EQ(model().friendList().size(), 1u);
  const auto& f = *model().friendList()[0];
  EXPECT_EQ(f.Common_ActorId, 42);
  EXPECT_EQ(f.Common_ActorName, "远方");
  EXPECT_EQ(f.Common_ActorLevel, 33);
  EXPECT_EQ(f.Common_FightPower, 5000);
  EXPECT_EQ(f.Common_LastLogin, 99);
  EXPECT_EQ(f.Common_WorldId, 4);
  EXPECT_EQ(f.Common_Camp, 1);
  EXPECT_EQ(f.Common_Rank, 3);
  EXPECT_EQ(f.Friend_SendStamina, 1);
  EXPECT_EQ(f.Friend_BattleTime, 12);
  EXPECT_EQ(f.Friend_State, FriendModel::FRIEND);
  EXPECT_EQ(f.Friend_Type, game::FriendInfo::TYPE_FRIEND);
  ASSERT_TRUE(f.Common_Card);
  EXPECT_EQ(f.Common_Card->Card_Id, 103u);
  // The record writer sets the guid to ten times the player's id.
  EXPECT_EQ(f.Common_Card->Card_Guid, 420);
  EXPECT_EQ(f.Common_Card->Card_CaptainSkill, 1011u);
  EXPECT_EQ(f.Common_Card->Card_Level, 7);
  // The card has found its row in the loaded card table.
  EXPECT_TRUE(f.Common_Card->pCsv);
  // Health and attack come from the end of the record and are not worked out from the card's
  // level.
  EXPECT_EQ(f.Common_Card->Card_HP(), 900);
  EXPECT_EQ(f.Common_Card->Card_Attack(), 300);
  ASSERT_EQ(f.Friend_Equip_Arr.size(), 2u) << "empty slots are skipped";
  // Index 1 is the piece from slot 5: the pieces move together and no longer tell their slot.
  EXPECT_EQ(f.Friend_Equip_Arr[1]->level, 3);
  EXPECT_EQ(f.Common_Card->Card_Equipment_Array->size(), 2u);

  // The help-list form lacks the world, so 0 is expected below. Its records are stored apart from
  // the friends and typed as strangers.
  dispatch(395, assistRecord({.actor = 43, .name = "路人"}));
  ASSERT_EQ(model().storedHelpList().size(), 1u);
  EXPECT_EQ(model().storedHelpList()[0]->Friend_Type, game::FriendInfo::TYPE_RISK);
  EXPECT_EQ(model().storedHelpList()[0]->Common_ActorName, "路人");
  EXPECT_EQ(model().storedHelpList()[0]->Common_WorldId, 0);
  EXPECT_TRUE(model().storedHelpList()[0]->Common_Card->Card_Equipment_Array->empty()) << "all six ids 0";
}

// 389: applications, friends, both (one shared record, state 1) and neither (dropped); lists announced in order.
TEST_F(FriendMessages, AFullListSplitsByFlags) {
  std::vector<std::string> order;
  // The event name is captured by copy because the loop variable is gone by the time the event
  // fires.
  for (const char* e : {FriendModel::UPDATE_APP_LIST, FriendModel::UPDATE_FRIEND_LIST})
    model().addEventListener(e, [&order, e](platform::Event&) { order.push_back(e); });
  dispatch(
      389,
      records(
          {{.actor = 1, .flags = 1}, {.actor = 2, .flags = 2}, {.actor = 3, .flags = 3}, {.actor = 4, .flags = 0}}));
  EXPECT_EQ(order, (std::vector<std::string>{"update_app_list", "update_friend_list"}));
  // Sorted by id because only membership matters here; these records tie on world and login.
  auto apps = ids(model().appList()), friends = ids(model().friendList());
  std::sort(apps.begin(), apps.end());
  std::sort(friends.begin(), friends.end());
  EXPECT_EQ(apps, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(friends, (std::vector<int32_t>{2, 3}));
  for (const auto& a : model().appList())
    if (a->Common_ActorId == 3) {
      EXPECT_EQ(a->Friend_State, FriendModel::FRIEND) << "the shared record ends as a friend";
      // Compares the pointers and not the contents, so two equal copies would fail.
      EXPECT_EQ(a->Common_Card, model().getFriendCardByByActorId(3)) << "one record in both lists";
    }
  // An empty body is a full list without entries: it clears both lists and does not leave the old
  // ones standing. Two more events make four.
  dispatch(389, Bytes{});
  EXPECT_TRUE(model().appList().empty());
  EXPECT_TRUE(model().friendList().empty());
  EXPECT_EQ(order.size(), 4u) << "an empty list announces both";
}

// Search results are marked against the last full list, not against later adds.
TEST_F(FriendMessages, SearchResultsAreMarkedAgainstTheLastFullList) {
  dispatch(389, records({{.actor = 1, .flags = 2}, {.actor = 2, .flags = 1}}));
  // Player 3 becomes a friend after the full list, so the search below still has to report state 0
  // for that player.
  dispatch(390, friendRecord({.actor = 3, .flags = 2}));
  dispatch(381, records({{.actor = 1}, {.actor = 2}, {.actor = 3}, {.actor = 4}}, findRecord));
  std::map<int32_t, int32_t> state;
  for (const auto& f : model().findList()) state[f->Common_ActorId] = f->Friend_State;
  // State 1 is a friend, 2 an application and 0 neither. These are not the wire flags, where a
  // friend is 2 and an application 1.
  EXPECT_EQ(state, (std::map<int32_t, int32_t>{{1, 1}, {2, 2}, {3, 0}, {4, 0}}));
  // A search without a result clears the previous results and tells the player.
  dispatch(381, Bytes{});
  EXPECT_TRUE(model().findList().empty());
  EXPECT_TRUE(toasted("查无此人！"));
}

// 390 to 392: each event in order; a 390 for a listed player updates it in place; 391 moves an accepted
// application into the friends.
TEST_F(FriendMessages, AddUpdateAndRemoveKeepTheListsAndAnnounceThem) {
  std::vector<std::string> seen;
  for (const char* e : {FriendModel::UPDATE_APP_LIST, FriendModel::UPDATE_FRIEND_LIST, FriendModel::UPDATE_APP_ITEM,
                        FriendModel::UPDATE_FRIEND_ITEM})
    model().addEventListener(e, [&seen, e](platform::Event&) { seen.push_back(e); });
  // The friends event comes with a new application too, although the friend list itself is
  // unchanged.
  dispatch(390, friendRecord({.actor = 5, .flags = 1}));
  EXPECT_EQ(seen, (std::vector<std::string>{"update_app_list", "update_friend_list"}));
  seen.clear();
  // The same player again: the application is updated in place, so the item event takes the place
  // of the list event.
  dispatch(390, friendRecord({.actor = 5, .flags = 1, .level = 44}));
  EXPECT_EQ(seen, (std::vector<std::string>{"update_app_item", "update_friend_list"}));
  ASSERT_EQ(model().appList().size(), 1u) << "no second entry";
  EXPECT_EQ(model().appList()[0]->Common_ActorLevel, 44);
  seen.clear();
  // The same player now comes with the friend flag, so the record leaves one list for the other
  // and both are announced.
  dispatch(391, friendRecord({.actor = 5, .flags = 2}));
  EXPECT_EQ(seen, (std::vector<std::string>{"update_app_list", "update_friend_list"}));
  EXPECT_TRUE(model().appList().empty());
  ASSERT_EQ(ids(model().friendList()), (std::vector<int32_t>{5}));
  EXPECT_EQ(model().friendList()[0]->Friend_State, FriendModel::FRIEND);
  seen.clear();
  // A second 391 finds the player among the friends already. Nothing moves, so a single item event
  // is enough and the list need not be rebuilt.
  dispatch(391, friendRecord({.actor = 5, .flags = 2, .sendStamina = 1}));
  EXPECT_EQ(seen, (std::vector<std::string>{"update_friend_item"}));
  EXPECT_EQ(model().friendList()[0]->Friend_SendStamina, 1);
  seen.clear();
  // An unknown id must stay silent, or the screen would redraw for nothing.
  dispatch(392, Body().i32(77).bytes());
  EXPECT_TRUE(seen.empty()) << "a player in neither list";
  dispatch(392, Body().i32(5).bytes());
  EXPECT_EQ(seen, (std::vector<std::string>{"update_friend_list"}));
  EXPECT_TRUE(model().friendList().empty());
}

TEST_F(FriendMessages, ListsAreSortedOnlineFirstThenLatestLogin) {
  dispatch(389, records({{.actor = 1, .world = 0, .login = 50},
                         {.actor = 2, .world = 3, .login = 10},
                         {.actor = 3, .world = 3, .login = 20},
                         {.actor = 4, .world = 0, .login = 90}}));
  // World 3 comes first with logins 20 and 10, then world 0 with 90 and 50. Player 4 has the
  // latest login of all and still stands behind both players of world 3.
  EXPECT_EQ(ids(model().friendList()), (std::vector<int32_t>{3, 2, 4, 1}));
}

// A body that ends inside a record keeps the whole records before it.
TEST_F(FriendMessages, ACutBodyKeepsItsWholeRecords) {
  Bytes body = records({{.actor = 1}, {.actor = 2}});
  // Two records of 252 bytes less 5 leave 499: one whole record and 247 bytes that are dropped.
  body.resize(body.size() - 5);
  dispatch(389, body);
  EXPECT_EQ(ids(model().friendList()), (std::vector<int32_t>{1}));
  Bytes help = records({{.actor = 8}, {.actor = 9}}, assistRecord);
  // One whole record and three bytes of the next, so the cut falls inside the player's id.
  help.resize(game::FriendInfo::ASSIST_RECORD_BYTES + 3);
  dispatch(395, help);
  EXPECT_EQ(ids(model().storedHelpList()), (std::vector<int32_t>{8}));
  // 100 bytes are less than one friend record. Without the length check, the zeros would be read
  // as a player with id 0.
  dispatch(390, Bytes(100, 0));
  EXPECT_EQ(ids(model().friendList()), (std::vector<int32_t>{1})) << "a cut single record changes nothing";
}

TEST_F(FriendMessages, AStrangerRemovedIsMarkedUsed) {
  dispatch(395, records({{.actor = 8}, {.actor = 9}}, assistRecord));
  dispatch(396, Body().i32(9).bytes());
  // The stranger stays in the stored list with a battle time of 1; helpList() leaves such entries
  // out. Index 1 is player 9 because the stored list keeps the order of arrival.
  EXPECT_EQ(model().storedHelpList()[1]->Friend_BattleTime, 1);
  EXPECT_EQ(ids(model().helpList()), (std::vector<int32_t>{8}));
}

// A quality-16 leader asks for its rush level on the home server, once per record read.
TEST_F(FriendMessages, AQualitySixteenLeaderAsksForItsRushLevelAtHome) {
  // Card 107 is the leader that triggers the request. The other two must ask for nothing, which
  // the exact count below checks.
  dispatch(389, records({{.actor = 1, .card = 107}, {.actor = 2, .card = 101}, {.actor = 3, .card = 999}}));
  // Reading the same player again asks again: the request belongs to the record read and is not
  // remembered for each player.
  dispatch(391, friendRecord({.actor = 1, .card = 107}));
  waitFor(882, 2);
  const auto got = server.received(882);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].body, Body().i32(0).i32(1).bytes());
}

// On a cross-server world the same records ask for nothing.
TEST_F(FriendMessages, ACrossServerWorldAsksForNoRushLevel) {
  // Sends the client to another world, number 7, on the same scripted server, so that later
  // requests can still be counted there.
  dispatch(124, Body().str("127.0.0.1").i32(server.gamePort()).u32(7).i32(1).bytes());
  // The second accept shows that the client has reconnected, and isConnected() that its side is
  // ready. Requests made earlier could be lost with the old connection.
  ASSERT_TRUE(
      peer::pumpUntil([&] { return server.gameAccepts() >= 2 && game::Connection::getInstance().isConnected(); }));
  ASSERT_EQ(game::ProtocalLoginState::getInstance().fromWorldId(), 7);
  dispatch(389, records({{.actor = 1, .card = 107}}));
  dispatch(390, friendRecord({.actor = 2, .card = 107}));
  // Used as a marker: it leaves after the records were read, so any 882 they caused would have
  // arrived before this 412.
  proto().requestRecommendFriend();
  waitFor(412);
  EXPECT_EQ(server.count(882), 0u);
  EXPECT_EQ(model().friendList().size(), 2u);
}

// Equipment levels and recast values no piece has, in each record form that carries them (friend, help-list,
// player detail, same-level player): the message is dropped with its field named and nothing of it is kept. A
// level of -2^31 overflowed the level growth of the look-at-player sums, a recast value of 2^31 - 1 wrapped them.
TEST_F(FriendMessages, AnEquipmentCounterOutOfRangeDropsItsMessageWithTheField) {
  // 398: one card wearing one piece.
  auto detail = [](int32_t level, int32_t recast) {
    // The reply starts with 1 for an online player, and the last value of each of the two rows is
    // a count: one card, then one piece.
    Body b;
    b.i8(1).i32(30).i32(8000).i32(2).i32(5).i32(11).i32(1);
    b.i32(103).i32(9).i32(0).i32(1011).i32(2).i32(1).i32(1);
    return b.i32(5001).i32(level).i8(1).i32(recast).i32(0).bytes();
  };
  // 399: one player, one card, one piece.
  auto samePlayer = [](int32_t recast) {
    // The level of the piece is fixed at 3 in a single byte, so the recast value is the part this
    // form puts out of range.
    Body b;
    b.i16(40).i8(1).str("甲").i32(1).i8(20).i32(100).i8(1).i32(0).i8(0).i8(1);
    b.i32(101).i32(3).i32(0).i32(0).i32(1).i32(0).i8(1);
    return b.i32(5001).i8(3).i8(1).i32(recast).i32(0).bytes();
  };
  // Pairs a message with the part of the log line it must cause. In the 395 case the first record
  // is good and is dropped all the same, and the bad one wears nothing, so empty slots are checked
  // too. The 100000001 is one above the highest value allowed.
  struct Case {
    int32_t id;
    Bytes body;
    const char* line;
  } cases[] = {
      {390, friendRecord({.actor = 1, .equips = {5001}, .equipLevel = INT32_MIN}), "equipment level is -2147483648"},
      {390, friendRecord({.actor = 2, .equips = {5001}, .recast = INT32_MAX}), "recast value is 2147483647"},
      {395, records({{.actor = 3}, {.actor = 4, .recast = -1}}, assistRecord), "recast value is -1"},
      {398, detail(INT32_MIN, 20), "equipment level is -2147483648"},
      {398, detail(3, 100'000'001), "recast value is 100000001"},
      {399, samePlayer(INT32_MIN), "recast value is -2147483648"},
  };
  testsupport::LogCapture logs;
  std::vector<Bytes> frames;
  for (const auto& c : cases) frames.push_back(peer::message(c.id, c.body));
  // A good message closes the batch. When its friend appears, the bad ones before it have been
  // handled, and the connection has survived them.
  frames.push_back(peer::message(390, friendRecord({.actor = 7, .equips = {5001}})));
  server.send(peer::concat(frames));
  ASSERT_TRUE(peer::pumpUntil([&] { return !model().friendList().empty(); }));
  // Exactly one line for each case: the first bad field ends the reading of its message.
  for (const auto& c : cases)
    EXPECT_EQ(logs.count("message " + std::to_string(c.id) + ": " + c.line + ", outside 0..100000000; dropped"), 1u)
        << c.id << " " << c.line;
  EXPECT_EQ(ids(model().friendList()), (std::vector<int32_t>{7}));
  EXPECT_EQ(model().friendList()[0]->Friend_Equip_Arr[0]->level, 3);
  // Empty although player 3's record was whole: a value out of range costs the entire message,
  // whereas a cut body keeps the records before the cut.
  EXPECT_TRUE(model().storedHelpList().empty());
  EXPECT_FALSE(game::LookPlayerCtrl::getInstance().lastPlayer());
  EXPECT_TRUE(game::SamePlayerModel::getInstance().playerList.empty());
}

TEST_F(FriendMessages, DetailsSameLevelPlayersAndRecommendations) {
  // A first byte of 0 means that the player is offline; nothing follows it, and no player is
  // stored.
  dispatch(398, Body().i8(0).bytes());
  EXPECT_TRUE(toasted("该玩家离线，不能查看该玩家卡牌。"));
  EXPECT_FALSE(game::LookPlayerCtrl::getInstance().lastPlayer());
  // One card with two equipment entries, the second with id 0. That entry still takes its full 17
  // bytes, so the reader has to consume it even though it is skipped.
  dispatch(398, Body()
                    .i8(1)
                    .i32(30)
                    .i32(8000)
                    .i32(2)
                    .i32(5)
                    .i32(11)
                    .i32(1)
                    .i32(103)
                    .i32(9)
                    .i32(0)
                    .i32(1011)
                    .i32(2)
                    .i32(1)
                    .i32(2)
                    .i32(5001)
                    .i32(3)
                    .i8(1)
                    .i32(20)
                    .i32(0)
                    .i32(0)
                    .i32(1)
                    .i8(0)
                    .i32(0)
                    .i32(0)
                    .bytes());
  auto p = game::LookPlayerCtrl::getInstance().lastPlayer();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->level, 30);
  EXPECT_EQ(p->rank, 11);
  ASSERT_EQ(p->cardList.size(), 1u);
  EXPECT_EQ(p->cardList[0]->Card_Level, 9);
  EXPECT_EQ(p->cardList[0]->Card_Equipment_Array->size(), 1u) << "the id-0 entry is skipped";

  auto& same = game::SamePlayerModel::getInstance();
  auto& ctrl = game::SamePlayerCtrl::getInstance();
  // Appends one player with a single card and no equipment; only name, id and power vary, as the
  // order is decided by power.
  auto player = [](Body& b, const std::string& name, int32_t id, int32_t fight) -> Body& {
    return b.str(name)
        .i32(id)
        .i8(20)
        .i32(fight)
        .i8(1)
        .i32(0)
        .i8(0)
        .i8(1)
        .i32(101)
        .i32(3)
        .i32(0)
        .i32(0)
        .i32(1)
        .i32(0)
        .i8(0);
  };
  Body rows;
  // The first number is the total on the server and the second the rows in this message, so 40
  // players with 2 rows is valid.
  rows.i16(40).i8(2);
  player(rows, "甲", 1, 100);
  player(rows, "乙", 2, 300);
  dispatch(399, rows.bytes());
  EXPECT_EQ(same.totalNum, 40);
  ASSERT_EQ(same.playerList.size(), 2u);
  EXPECT_EQ(same.playerList[0]->actorName, "乙") << "strongest first";
  EXPECT_EQ(ctrl.lists(), 1);
  // Without rows only the total is taken over: totals() rises to 2 while lists() stays at 1, so a
  // listener for the rows has nothing to redraw.
  dispatch(399, Body().i16(41).i8(0).bytes());
  EXPECT_EQ(same.totalNum, 41);
  EXPECT_EQ(ctrl.totals(), 2);
  EXPECT_EQ(ctrl.lists(), 1) << "no rows: the shown players stay";
  EXPECT_EQ(same.playerList.size(), 2u);

  std::vector<std::any> seen;
  // Copies the event's data, because the event is only lent to the listener for the duration of
  // the call.
  model().addEventListener(FriendModel::UPDATE_RECOMMEND_FRIEND,
                           [&seen](platform::Event& e) { seen.push_back(e.data()); });
  dispatch(412, Body().i8(1).i32(9).i32(103).i32(700).i32(1011).i16(12).str("荐").i16(25).i8(2).bytes());
  // Checked before use because the list of recommendations can be absent, which differs from being
  // empty.
  ASSERT_TRUE(model().recommendFriend());
  ASSERT_EQ(model().recommendFriend()->size(), 1u);
  const auto& r = model().recommendFriend()->front();
  EXPECT_EQ(r.actorId, 9);
  EXPECT_EQ(r.name, "荐");
  EXPECT_EQ(r.lv, 25);
  EXPECT_EQ(r.camp, 2);
  ASSERT_EQ(seen.size(), 1u);
  // The event carries true when recommendations have arrived.
  EXPECT_TRUE(std::any_cast<bool>(seen[0]));

  // The server supplies the text itself, and the client shows it unchanged.
  dispatch(155, Body().str("对方不在线").bytes());
  EXPECT_TRUE(toasted("对方不在线"));
  dispatch(154, Body().i32(1).bytes());  // accepted and ignored
}

}  // namespace
}  // namespace friendtest
