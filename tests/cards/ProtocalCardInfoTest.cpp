/*
 * Checks the card messages over a live connection to a scripted server: what the client's card
 * collection, formations, toasts and screen hooks become after an answer, and which bytes leave
 * for a request. Server to client goes through deliver, which returns once the message has been
 * processed; client to server goes through sent, which hands out the received bodies of one id in
 * order. Hook calls are written as text into one shared list, so a test can compare their order as
 * well as their arguments. The absence of a message is checked by pushing a later one through and
 * then comparing counts, which holds only if sent has already taken the earlier bodies of that id.
 */
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "cards/CardCtrl.h"
#include "cards/CardsHooks.h"
#include "cards/ProtocalCardInfo.h"
#include "peer/GamePeer.h"
#include "session/net/Connection.h"
#include "session/net/SMsgNo.h"
#include "session/records/EquipmentInfo.h"
#include "session/records/PlayerCtrl.h"
#include "tables/text/KeyWord.h"

namespace cardstest {
namespace {

using game::CardLayoutModel;
using game::CardPartModen;
using game::ProtocalCardInfo;
using peer::pumpUntil;

// The client connected to the scripted game server, the card side wired.
class CardMessages : public CardsFixture {
 protected:
  void SetUp() override {
    CardsFixture::SetUp();
    ASSERT_TRUE(connectTo(server));
    auto& hooks = game::CardsHooks::instance();
    hooks.showEvolutionSucceed = [this] { calls.emplace_back("showEvolutionSucceed"); };
    hooks.playEvolveEff = [this](bool s) { calls.push_back(std::string("playEvolveEff:") + (s ? "1" : "0")); };
    hooks.playChangeEff = [this](bool s) { calls.push_back(std::string("playChangeEff:") + (s ? "1" : "0")); };
    // Stores how many toasts were logged when the hook ran, so a test can tell whether the toast
    // came before or after it.
    hooks.breakThroughCardRushSuccess = [this](bool s) {
      calls.push_back(std::string("rush:") + (s ? "1" : "0") + " after " + std::to_string(log.messages.size()));
    };
    hooks.skillBeginUpAnimation = [this] { calls.emplace_back("skillBeginUpAnimation"); };
  }

  // Sends the message, then a rush-level answer as a marker, and waits for the marker: by then the message has
  // been handled (or dropped).
  void deliver(int32_t id, const Bytes& payload) {
    // Each marker is a new number, so the level stored by an earlier marker cannot end this wait
    // too soon. The marker is itself an 882 answer of three values, and the wait ends when its
    // third, 1, is stored under its first.
    const int32_t marker = 900000 + ++markers;
    server.send(peer::message(id, payload));
    server.send(peer::message(882, Body().i32(marker).i32(0).i32(1).bytes()));
    ASSERT_TRUE(pumpUntil([&] { return cards().actorIdRushLevel(marker) == 1; })) << "message " << id;
  }
  // The body of the next message of the id that the server receives (the server reads on its own thread, so
  // the count of bodies taken is kept here).
  Bytes sent(int32_t id) {
    // Raised before the wait, so the first call for an id waits for one body, the second for two,
    // and so on. The map starts an id at zero.
    const size_t n = ++taken[id];
    EXPECT_TRUE(pumpUntil([&] { return server.count(id) >= n; })) << "message " << id;
    auto got = server.received(id);
    // If the wait ran out, an empty body is returned, so the caller's comparison fails instead of
    // an index past the end being read.
    return got.size() >= n ? got[n - 1].body : Bytes{};
  }
  // Waits until everything the client sent so far has arrived, behind a lock request of its own.
  void flush() {
    // Messages arrive in the order they were sent, so once this 202 is there, everything before it
    // is too. Taking it through sent keeps the count of 202 in step for tests that check lock
    // requests themselves.
    ProtocalCardInfo::getInstance().changeLockState(0, 0);
    sent(202);
  }
  // Compares all bodies received with those already taken: a body of this id that no sent call has
  // consumed makes it false, even if it came from an earlier step. The 882 markers do not count,
  // since they travel from the server to the client.
  bool nothingSent(int32_t id) {
    flush();
    return server.count(id) == taken[id];
  }
  // A guid takes eight bytes: the number in the first four, zero in the last four.
  static Bytes guid(int32_t v) { return Body().i32(v).i32(0).bytes(); }
  // One record is a seven-byte head (type, assist flag, four bytes, entry count) and nine bytes
  // for each entry, a guid and a position. Records have no outer count, so several are simply
  // joined in one body.
  static Bytes formationRecord(int32_t type, int32_t assist, std::vector<std::pair<int32_t, int32_t>> entries) {
    Body b;
    b.i8(type).i8(assist).i32(0).i8(static_cast<int32_t>(entries.size()));
    for (auto [g, pos] : entries) b.i32(g).i32(0).i8(pos);
    return b.bytes();
  }

  peer::GamePeer server;
  std::vector<std::string> calls;
  int markers = 0;
  std::map<int32_t, size_t> taken;
};

TEST_F(CardMessages, CardListsKeepWholeRecordsAndDropTheRest) {
  auto& lists = listen(CardPartModen::UPDATE_CARD_LIST);
  const Bytes one = cardRecord({1, 101}), two = cardRecord({2, 102});
  // Three bytes short of a whole record, so its start can be read but not its end.
  const Bytes partial(two.begin(), two.end() - 3);
  struct Case {
    const char* what;
    Bytes body;
    size_t cards;
  } cases[] = {
      {"whole", Body().i32(2).raw(one).raw(two).bytes(), 2},
      {"partial trailing record", Body().i32(2).raw(one).raw(partial).bytes(), 1},
      {"count the body cannot hold", Body().i32(0x7FFFFFFF).raw(one).bytes(), 1},
      {"negative count", Body().i32(-4).raw(one).bytes(), 0},
      {"oversized", Body().i32(1).raw(one).raw(two).bytes(), 1},
      {"count only", Body().i32(0).bytes(), 0},
  };
  // Each 207 replaces the collection: the second case gives 1 although the first left 2. Each one
  // also announces the list exactly once, even when no card could be read.
  for (const auto& c : cases) {
    const size_t before = lists.size();
    deliver(207, c.body);
    ASSERT_EQ(lists.size(), before + 1) << c.what;
    EXPECT_EQ(cards().getCardNum(), static_cast<int32_t>(c.cards)) << c.what;
    EXPECT_EQ(cards().cardDic()->size(), c.cards) << c.what;
  }
  // The last case left the collection empty, so the two cards counted here both come from this
  // message.
  deliver(206, Body().i32(3).raw(one).raw(two).raw(partial).bytes());
  EXPECT_EQ(cards().getCardNum(), 2);
  EXPECT_EQ(*cards().gethascardlist(), (std::vector<int32_t>{101, 102}));

  // This body has no count, only guids: 20 bytes are two whole guids and four bytes of a third.
  // Guid 9 is unknown and ignored, guid 1 goes, and the cut-off guid 2 leaves its card in place.
  deliver(208, Body().raw(guid(1)).raw(guid(9)).i32(2).bytes());
  EXPECT_EQ(cards().getCardNum(), 1) << "the partial trailing guid is dropped";
  deliver(208, {});
  EXPECT_EQ(cards().getCardNum(), 1);

  // Three ids are announced but two are present, and those two are kept. They are read as signed
  // 16-bit values, so -2 stays -2.
  deliver(217, Body().i32(3).i16(101).i16(-2).bytes());
  EXPECT_EQ(*cards().gethascardlist(), (std::vector<int32_t>{101, -2}));
  deliver(217, Body().bytes());
  EXPECT_EQ(cards().gethascardlist()->size(), 2u) << "a body without its count changes nothing";
}

TEST_F(CardMessages, FormationRecordsAreStoredInOrder) {
  deliver(207, cardListBody({{1, 101}, {2, 102}, {3, 103}, {4, 107}}));
  auto lent = std::make_shared<game::Card>();
  lent->Card_Guid = 50;
  // Card 50 is not in the collection; it can be found only through this hook.
  game::CardsHooks::instance().helpFriend = [lent] {
    return std::optional<game::HelpFriend>(game::HelpFriend{20002, "友", lent, 1});
  };
  auto& updates = listenOn(layout(), CardLayoutModel::FORMATION_UPDATE);
  auto& captains = listen(game::PlayerCtrl::UPDATE_PLAYERCAPTAINCARD);

  // Of the five entries of type 0, guid 99 is unknown and position 12 lies outside the grid, which
  // leaves 1, 3 and the friend's 50. The single byte at the end begins a fifth record that never
  // completes.
  deliver(304, Body()
                   .raw(formationRecord(0, 1, {{1, 4}, {99, 3}, {2, 12}, {3, 5}, {50, 0}}))
                   .raw(formationRecord(3, 0, {{50, 1}, {3, 2}}))
                   .raw(formationRecord(5, 0, {}))
                   .raw(formationRecord(1, 0, {{1, 0}, {2, 1}}))
                   .i8(2)
                   .bytes());
  ASSERT_EQ(updates.size(), 4u) << "the partial trailing record is dropped, the others kept";
  std::vector<int32_t> types;
  for (const auto& u : updates) types.push_back(std::any_cast<CardLayoutModel::FormationUpdate>(u).type);
  EXPECT_EQ(types, (std::vector<int32_t>{0, 3, 5, 1}));
  const auto& zero = layout().getCardTeamList(0);
  ASSERT_EQ(zero.size(), 3u) << "an unknown guid and a position outside the grid are dropped";
  EXPECT_EQ(zero[0]->guid(), 1);
  EXPECT_EQ(zero[1]->pos, 5);
  EXPECT_EQ(zero[2]->card, lent) << "the flagged last entry is the friend's card";
  EXPECT_TRUE(lent->isFriend);
  EXPECT_EQ(zero[2]->type, 0);
  EXPECT_EQ(layout().getCardTeamList(3).size(), 1u)
      << "without the assist flag the guid is looked up in the collection";
  EXPECT_TRUE(layout().getCardTeamList(5).empty());
  EXPECT_EQ(captains.size(), 3u) << "an empty formation does not redraw the captain";

  // The head announces 30 entries, 270 bytes, but nine follow. The formation keeps its three
  // earlier cards rather than being emptied or cut to one.
  deliver(304, Body().i8(0).i8(0).i32(0).i8(30).raw(guid(1)).i8(0).bytes());
  EXPECT_EQ(layout().getCardTeamList(0).size(), 3u) << "a count the record cannot hold drops the record";
}

TEST_F(CardMessages, RushLevelIsAskedWhileTheStoredCaptainBreaksThrough) {
  // The request carries this actor id as its second value, so it must be set before the first
  // formation arrives.
  game::PlayerCtrl::getInstance().playerData.Player_ActorId = 10001;
  deliver(207, cardListBody({{1, 107}, {2, 101}}));
  deliver(304, formationRecord(0, 0, {{1, 4}}));
  EXPECT_TRUE(nothingSent(882)) << "formation 0 was still empty when its first record was read";
  // The record is for formation 2, yet the question depends on the captain stored in formation 0,
  // by now card 107.
  deliver(304, formationRecord(2, 0, {{2, 0}}));
  EXPECT_EQ(sent(882), Body().i32(0).i32(10001).bytes());
  deliver(304, formationRecord(0, 0, {{2, 4}}));
  EXPECT_EQ(sent(882), Body().i32(0).i32(10001).bytes()) << "read while the orange captain was still stored";
  deliver(304, formationRecord(0, 0, {{1, 4}}));
  EXPECT_TRUE(nothingSent(882)) << "a white captain asks for nothing";
}

TEST_F(CardMessages, GrowthAnswersReachTheirScreensAndToasts) {
  deliver(207, cardListBody({{1, 101}, {2, 110}, {3, 110}, {4, 103}}));
  deliver(205, Body().i32(1).bytes());
  deliver(205, Body().i32(2).bytes());
  EXPECT_EQ(calls, (std::vector<std::string>{"showEvolutionSucceed", "playEvolveEff:1", "playEvolveEff:0"}));
  ASSERT_EQ(log.messages.size(), 1u);
  EXPECT_EQ(log.messages[0].first, game::lan(683));
  calls.clear();

  auto& changed = listenOn(cards(), CardPartModen::CARD_CHANGE_SUCCESS);
  // The second value, 104, is the id that is stored and announced; the hook is told 0.
  deliver(218, Body().i32(0).i32(104).bytes());
  EXPECT_EQ(cards().successChangeId(), 104);
  EXPECT_EQ(std::any_cast<int32_t>(changed.at(0)), 104);
  EXPECT_EQ(calls, (std::vector<std::string>{"playChangeEff:0"}));

  // Zero is a failure and adds the second toast; 3 counts as success and adds none, so both hooks
  // see two toasts.
  deliver(881, Body().i8(0).bytes());
  deliver(881, Body().i8(3).bytes());
  EXPECT_EQ(calls.at(1), "rush:0 after 2") << "the toast comes before the tab hears of the failure";
  EXPECT_EQ(calls.at(2), "rush:1 after 2");
  EXPECT_EQ(log.messages.at(1).first, game::lan(687));

  deliver(213, {});
  EXPECT_EQ(cards().lastCaptainSkillId, 0);
  deliver(213, Body().i32(0).raw(guid(4)).i32(301).bytes());
  EXPECT_EQ(cards().lastCaptainGuid, 4);
  EXPECT_EQ(cards().lastCaptainSkillId, 301);

  // The answer carries only a result, so the cards to remove are those in the client's own feed
  // selection: a failure keeps card 2, a success removes it.
  cards().setEatHandlerCard(card(1));
  cards().addEatCardList({card(2)});
  deliver(210, Body().i32(0).bytes());
  EXPECT_EQ(cards().getCardNum(), 4);
  EXPECT_EQ(log.messages.back().first, game::lan(209));
  auto& lists = listen(CardPartModen::UPDATE_CARD_LIST);
  deliver(210, Body().i32(1).bytes());
  EXPECT_EQ(cards().getCardByGuid(2), nullptr);
  EXPECT_EQ(lists.size(), 1u);

  // The skill selection alone is not enough: the answer removes cards only after a test request
  // has noted their guids, so the same answer is delivered before and after one.
  cards().setEatHandlerSkillCard(card(1));
  cards().addEatSkillCardId(card(3));
  deliver(786, Body().i8(1).bytes());
  EXPECT_NE(cards().getCardByGuid(3), nullptr) << "no test was asked";
  game::ProtocalCardInfo::getInstance().eatSkillCardListTest(1, cards().getEatSkillList());
  deliver(786, Body().i8(1).bytes());
  EXPECT_EQ(cards().getCardByGuid(3), nullptr);
  EXPECT_EQ(lists.size(), 1u) << "skill feeding removes without an announcement";
  EXPECT_EQ(calls.back(), "skillBeginUpAnimation");
  // These three answers leave the collection alone. Two of the four cards are gone by now, one by
  // each kind of feeding.
  for (auto [id, body] :
       {std::pair<int32_t, Bytes>{781, guid(1)}, {782, Body().i32(5).bytes()}, {785, Body().i8(1).bytes()}})
    deliver(id, body);
  EXPECT_EQ(cards().getCardNum(), 2);
}

// A feeding test asked on a connection that is gone is never answered: a new connection forgets it, so the
// next test may be sent and a late answer removes nothing.
TEST_F(CardMessages, ANewConnectionForgetsTheFeedingTestInFlight) {
  deliver(207, cardListBody({{1, 101}, {3, 110}}));
  auto& proto = ProtocalCardInfo::getInstance();
  proto.eatSkillCardListTest(1, {3});
  // Waits until the request has reached the server, so that it is really in flight when the
  // connection is replaced.
  sent(784);
  ASSERT_TRUE(proto.skillTestPending());
  ASSERT_TRUE(connectTo(server));
  EXPECT_FALSE(proto.skillTestPending());
  EXPECT_TRUE(proto.skillTestGuids().empty());
  deliver(786, Body().i8(1).bytes());
  EXPECT_NE(cards().getCardByGuid(3), nullptr);
}

TEST_F(CardMessages, ShortAnswersChangeNothing) {
  deliver(207, cardListBody({{1, 101}, {2, 110}}));
  // With a selection in place, a one-byte 210 wrongly read as success would remove card 2 and show
  // in the card count.
  cards().setEatHandlerCard(card(1));
  cards().addEatCardList({card(2)});
  // Each body ends before its last needed value: 213, for example, has 8 of its 16 bytes, and 882
  // has 8 of 12.
  const std::pair<int32_t, Bytes> cases[] = {
      {205, {1, 0}}, {210, {1}}, {213, Body().i32(0).i32(2).bytes()},     {218, Body().i32(1).bytes()},
      {881, {}},     {786, {}},  {882, Body().i32(10001).i32(0).bytes()},
  };
  for (const auto& [id, body] : cases) deliver(id, body);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(log.messages.empty());
  EXPECT_EQ(cards().getCardNum(), 2);
  EXPECT_EQ(cards().successChangeId(), 0);
  EXPECT_EQ(cards().lastCaptainGuid, 0);
  EXPECT_EQ(cards().actorIdRushLevel(10001), 0);
}

// No answers are delivered after the first list, so the collection stays the same and the same
// guids can be used for every request. Lists are written as a four-byte count and eight bytes for
// each guid.
TEST_F(CardMessages, EverySenderWritesItsBody) {
  deliver(207, cardListBody({{1, 101}, {2, 110}, {3, 110}, {4, 103}}));
  auto& p = ProtocalCardInfo::getInstance();
  const Bytes g1 = guid(1), g2 = guid(2), g3 = guid(3);
  p.changeLockState(1, 1);
  EXPECT_EQ(sent(202), Body().raw(g1).i32(1).bytes());
  p.changeLockState(2, 0);
  EXPECT_EQ(sent(202), Body().raw(g2).i32(0).bytes());
  p.sellCardList({2, 3});
  EXPECT_EQ(sent(203), Body().i32(2).raw(g2).raw(g3).bytes());
  p.eatCardList(1, {2});
  EXPECT_EQ(sent(204), Body().raw(g1).i32(1).raw(g2).bytes());
  p.evolveCard(1, 2, 3);
  EXPECT_EQ(sent(205), Body().raw(g1).i32(2).i32(3).bytes());
  p.refresCapSkill(1, 2);
  EXPECT_EQ(sent(212), Body().i32(1).raw(g2).bytes());
  p.learnCapSkill(0, 3);
  EXPECT_EQ(sent(214), Body().i32(0).raw(g3).bytes());
  p.resolveCardList({3});
  EXPECT_EQ(sent(215), Body().i32(1).raw(g3).bytes());
  // changeCard takes no argument; it sends the guid selected here.
  cards().selCardGuid = 2;
  p.changeCard();
  EXPECT_EQ(sent(218), g2);
  // The body does not follow the argument order: the third argument is written first, then the
  // first, the second as a guid, and the fourth.
  p.SetLayout(7, 50, 0, 1);
  EXPECT_EQ(sent(302), Body().i8(0).i8(7).raw(guid(50)).i8(1).bytes());
  p.sendCardTeamMember({card(4), card(1), card(2)}, 3);
  const Bytes team = sent(305);
  // One byte of type and five places of eight bytes make 41. Three cards fill 24 bytes and the two
  // places left over are 16 zero bytes.
  EXPECT_EQ(team.size(), 41u);
  EXPECT_EQ(team, Body().i8(3).raw(guid(4)).raw(g1).raw(g2).raw(Bytes(16, 0)).bytes());
  p.skillLevelUp(4);
  EXPECT_EQ(sent(781), guid(4));
  p.eatSkillCardList(4, {2, 3});
  EXPECT_EQ(sent(783), Body().raw(guid(4)).i32(2).raw(g2).raw(g3).bytes());
  p.eatSkillCardListTest(4, {2});
  EXPECT_EQ(sent(784), Body().raw(guid(4)).i32(1).raw(g2).bytes());
  p.breakThroughCard(4, true);
  EXPECT_EQ(sent(881), Body().raw(guid(4)).i8(1).bytes());
  p.getRushLevel(7, 20003);
  EXPECT_EQ(sent(882), Body().i32(7).i32(20003).bytes());
}

TEST_F(CardMessages, TheClientRefusesWhatItCanSee) {
  deliver(207, cardListBody({{1, 101}, {2, 110}, {3, 110}, {4, 103}, {5, 101}}));
  auto& p = ProtocalCardInfo::getInstance();
  card(4)->Card_Equipment_Array->push_back(std::make_shared<game::EquipmentInfo>(30101));
  // One alert answers the whole list, and no sale goes out, not even for part of it.
  p.sellCardList({1, 2, 3, 4, 5});
  ASSERT_EQ(log.alerts.size(), 1u);
  EXPECT_EQ(log.alerts[0].text, game::lan(686));
  p.sendCardTeamMember({card(1), nullptr}, 0);
  ASSERT_EQ(log.messages.size(), 1u);
  EXPECT_EQ(log.messages[0].first, ProtocalCardInfo::kNoCaptain);
  p.sellCardList({});
  p.resolveCardList({});
  p.eatCardList(1, {});
  p.eatSkillCardList(1, {});
  p.eatSkillCardListTest(1, {});
  // None of these ids has been taken yet, so a single body of any of them would make its check
  // fail.
  for (int32_t id : {203, 204, 215, 305, 783, 784}) EXPECT_TRUE(nothingSent(id)) << id;

  auto& ctrl = game::CardCtrl::getInstance();
  ctrl.eatCard(1);
  EXPECT_TRUE(nothingSent(204)) << "an empty feed selection sends nothing";
  cards().setEatHandlerCard(card(1));
  cards().addEatCardList({card(2), card(3), card(5)});
  auto& changes = listenOn(cards(), CardPartModen::EAT_LIST_CHANGE);
  ctrl.eatCard(1);
  EXPECT_TRUE(cards().getEatList().empty()) << "cleared before any answer";
  ASSERT_EQ(changes.size(), 1u);
  Bytes fed = sent(204);
  ASSERT_GE(fed.size(), 12u);
  // Only the target guid and the count are compared, so the order of the three fed cards is left
  // open.
  EXPECT_EQ(Bytes(fed.begin(), fed.begin() + 12), Body().raw(guid(1)).i32(3).bytes());
  // The request cleared the selection, and a successful answer removes what is selected at that
  // moment, so all five cards remain.
  deliver(210, Body().i32(1).bytes());
  EXPECT_EQ(cards().getCardNum(), 5) << "the answer finds the selection already empty";
  ctrl.sellCard({2});
  EXPECT_EQ(sent(203), Body().i32(1).raw(guid(2)).bytes());
  ctrl.resolveCard({2});
  EXPECT_EQ(sent(215), Body().i32(1).raw(guid(2)).bytes());
}

TEST_F(CardMessages, ASeamInstalledLateIsRefused) {
  // A handled message comes first, so the message table is already built when the late install is
  // tried; the attempt returns false and logs one line.
  deliver(207, cardListBody({{1, 101}}));
  EXPECT_TRUE(game::SMsgNo::built());
  LogCapture lines;
  EXPECT_FALSE(game::SMsgNo::install("ProtocalCardInfo", ProtocalCardInfo::getInstance()));
  EXPECT_EQ(lines.count("refused"), 1u);
}

}  // namespace
}  // namespace cardstest
