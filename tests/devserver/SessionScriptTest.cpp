/*
 * Tests the dev server's message builders and handlers directly, mostly without a socket or a
 * running client. Request bodies are put together with peer::Body, passed to a session or a world
 * function, and the answers are either compared byte for byte or read back through the client's
 * own Order, Player and Card. Most tests store a draft through Accounts::createRole and then work
 * on a copy of the role it returns, so changes reach the accounts only through update(). Refused
 * input is recognised by an empty answer together with a log line, a problem text or unchanged
 * cards. One test starts real servers to check how a failed start ends.
 */
#include <gtest/gtest.h>

#include <set>

#include "DevServerFixture.h"
#include "devserver/CardWorld.h"
#include "devserver/FriendWorld.h"
#include "devserver/GameSession.h"
#include "devserver/SessionScript.h"
#include "session/records/Card.h"
#include "session/records/Player.h"

namespace devservertest {
namespace {

using devserver::Accounts;
using devserver::GameSession;
using devserver::Message;
using devserver::PackData;
using game::MsgKey;
using game::Order;

// Gives each test a loaded pack, empty accounts and the log as a list of lines. Because the
// accounts start empty, the first role a test creates gets kFirstActorId.
class DevServerScript : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    pack = PackData::load(packDir(), log);
  }
  // The callback writes to lines, which is declared after it. Loading the pack in SetUp rather
  // than in an initialiser means that lines exists by the time the loader logs.
  devserver::DevLog log{[this](const std::string& l) { lines.push_back(l); }};
  std::vector<std::string> lines;
  PackData pack;
  Accounts accounts;
};

TEST_F(DevServerScript, PackGivesTheSettingsAndStarterCards) {
  EXPECT_EQ(pack.worldId, 1);
  ASSERT_TRUE(pack.listedGamePort);
  EXPECT_GT(*pack.listedGamePort, 0);
  EXPECT_EQ(pack.gameId, game::LoginSettings::Defaults::gameId);
  // A short list stops the test here and prints the log lines, which is where the loader can say
  // what went wrong.
  ASSERT_EQ(pack.starterCards.size(), std::size(PackData::kStarterCards)) << ::testing::PrintToString(lines);
  for (const auto& c : pack.starterCards) {
    EXPECT_GT(c.maxHp, 0) << c.id;
    EXPECT_GT(c.leadership, 0) << c.id;
  }
}

// The game entry as the client's own records read it: every block is consumed whole and sets what it says.
TEST_F(DevServerScript, GameEntryReadsIntoTheClientsRecords) {
  devserver::Role draft;
  draft.user = "100001";
  draft.userId = 100001;
  draft.name = "读卡人";
  draft.stamina = pack.stamina;
  std::vector<int32_t> ids(std::begin(PackData::kStarterCards), std::end(PackData::kStarterCards));
  // The result of createRole is a temporary, so auto takes a copy of the role that outlives it.
  auto role = *accounts.createRole(draft, ids).role;
  auto entry = devserver::script::gameEntry(role, pack, 1234567);

  std::vector<int32_t> order;
  for (const auto& m : entry) order.push_back(m.id);
  // The indexes used below rest on this order: 1 is the player, 2 the cards, 3 the owned ids, 4
  // the formation, 10 the entity update, 11 the items and 12 the equipment. Message 83 stands at
  // both ends because it switches the client's state, first to Build and last to GameInIt.
  EXPECT_EQ(order, (std::vector<int32_t>{83, 181, 207, 217, 304, 146, 146, 146, 146, 163, 188, 221, 666, 670, 83}));
  EXPECT_EQ(Order(entry[0].payload).readInt(), MsgKey::State_ConnectStateType_Build);
  EXPECT_EQ(Order(entry[14].payload).readInt(), MsgKey::State_GameInIt);
  EXPECT_EQ(entry[12].payload, peer::Body().u32(0).bytes()) << "no equipment";
  EXPECT_EQ(entry[11].payload, peer::Body().i32(0).bytes()) << "an empty item bag";

  game::Player p;
  Order created(entry[1].payload);
  p.RefreshPlayer(created);
  EXPECT_EQ(created.bytesAvailable(), 0u);
  EXPECT_EQ(p.Player_Name, std::optional<std::string>("读卡人"));
  EXPECT_EQ(p.Player_ActorId, Accounts::kFirstActorId);
  EXPECT_EQ(p.Player_UserId, 100001);
  EXPECT_EQ(p.Player_Level, 1);
  EXPECT_EQ(p.Player_Stamina, pack.stamina);
  EXPECT_EQ(p.Player_BagSize, 0) << "places bought, none yet: the bag holds the level's places alone";
  EXPECT_EQ(p.Player_FriendLimit, 0) << "friend places bought, none yet: the level's limit alone";
  EXPECT_EQ(p.Player_Right, 0u) << "an ordinary player";
  EXPECT_EQ(p.Player_Guide, std::optional<std::string>(""));
  EXPECT_GT(p.Player_FightPower, 0);

  Order cards(entry[2].payload);
  ASSERT_EQ(cards.readInt(), static_cast<int32_t>(ids.size()));
  // Guids are kept as doubles because Card_Guid goes in that way. The 32-bit values read from the
  // formation later convert exactly, so count() can find them.
  std::set<double> guids;
  for (size_t i = 0; i < ids.size(); ++i) {
    game::Card c;
    // The card records follow one another without a length, so one field read at the wrong width
    // would shift the cards after it. The id check in each round and the empty remainder after the
    // loop catch that.
    c.RefreshCard(cards);
    const auto* stats = pack.card(c.Card_Id);
    ASSERT_NE(stats, nullptr) << c.Card_Id;
    EXPECT_EQ(c.Card_Id, ids[i]);
    EXPECT_EQ(c.Card_Level, 1);
    EXPECT_EQ(c.Card_MaxHP, stats->maxHp);
    EXPECT_EQ(c.Card_CurHP, stats->maxHp);
    EXPECT_EQ(c.Card_PhysicalAttack, stats->physicalAttack);
    EXPECT_EQ(c.CardLockFlags_Barrier, i < 3 ? 2 : 0) << "the first three stand in formation 0";
    ASSERT_TRUE(c.Entity_Uid);
    // The entity id and the card's own guid must name the same card, since later updates address a
    // card by entity id.
    EXPECT_EQ(c.Entity_Uid->low, static_cast<uint32_t>(c.Card_Guid));
    guids.insert(c.Card_Guid);
  }
  EXPECT_EQ(guids.size(), ids.size());
  EXPECT_EQ(cards.bytesAvailable(), 0u);

  Order owned(entry[3].payload);
  ASSERT_EQ(owned.readInt(), static_cast<int32_t>(ids.size()));
  // The owned ids are shorts in the order the cards were created, after a 4-byte count.
  for (int32_t id : ids) EXPECT_EQ(owned.readShort(), id);
  EXPECT_EQ(owned.bytesAvailable(), 0u);

  Order formation(entry[4].payload);
  EXPECT_EQ(formation.readByte(), 0);  // type
  EXPECT_EQ(formation.readByte(), 0);  // no help-battle friend
  formation.readInt();
  ASSERT_EQ(formation.readByte(), 3);
  // The first three cards take positions 4, 3 and 5 in that order. Each record is 9 bytes, the
  // guid's low and high halves and the position, so the body is 7 + 3 * 9 = 34 bytes.
  for (int32_t pos : {4, 3, 5}) {
    EXPECT_TRUE(guids.count(formation.readInt()));
    EXPECT_EQ(formation.readInt(), 0);
    EXPECT_EQ(formation.readByte(), pos);
  }
  EXPECT_EQ(formation.bytesAvailable(), 0u);

  Order update(entry[10].payload);
  // An entity update starts with the entity type, 2 for the player and 1 for a card, then the two
  // halves of the entity id. The changed fields follow.
  EXPECT_EQ(update.readUnsignedInt(), 2u);  // the player
  update.readInt();
  update.readInt();
  // The same record is refreshed a second time on purpose: the name set by the creation message
  // must survive an update that does not carry it.
  p.RefreshPlayer(update);
  EXPECT_EQ(update.bytesAvailable(), 0u);
  EXPECT_EQ(p.Player_LastLogin, 1234567);
  EXPECT_EQ(p.Player_Name, std::optional<std::string>("读卡人")) << "an update leaves the rest";
}

TEST_F(DevServerScript, MalformedOrUntimelyBodiesAreDroppedWithALine) {
  // The clock is fixed at 99, so the time answer at the end can be compared byte for byte.
  GameSession session(accounts, pack, log, 1, [] { return 99; });
  struct Case {
    int32_t id;
    peer::Bytes body;
    const char* line;
  };
  // The bodies of 82 cover three stages: one cut before the text, one complete but sent before a
  // login, and one whose text claims 900 bytes and holds a single one. In the complete body the
  // length 5 counts the four letters and the closing zero.
  const Case cases[] = {
      {86, {1, 2}, "message 86"},
      {81, peer::Body().i32(3).bytes(), "message 81"},
      {82, peer::Body().i8(1).i8(0).bytes(), "message 82"},
      {82, peer::Body().i8(1).i8(0).i8(0).i16(5).raw({'a', 'b', 'c', 'd', 0}).i32(0).bytes(), "before a login"},
      {82, peer::Body().i8(1).i8(0).i8(0).i16(900).raw({'a'}).bytes(), "message 82"},
      {87, {}, "message 87"},
      {192, {7, 0}, "message 192"},
      {882, peer::Body().i32(0).bytes(), "message 882"},
      {999, {}, "has no answer"},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so that the size check proves one line per dropped message. The
    // session is shared by the cases and must still answer the clock request after them.
    lines.clear();
    EXPECT_TRUE(session.onMessage(c.id, c.body).empty()) << c.line;
    ASSERT_EQ(lines.size(), 1u) << c.line;
    EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
  }
  EXPECT_EQ(accounts.roleCount(), 0u);
  // The clock answer gives the server's time, then echoes the client's.
  auto answer = session.onMessage(86, peer::Body().i32(42).bytes());
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0].payload, peer::Body().i32(99).i32(42).bytes());
}

// A role keeps the protect bit it asks for; the answer is the card's entity update. A rush level asked for is the
// asked player's lead card's.
TEST_F(DevServerScript, CardLocksStayWithTheRoleAndRushLevelsAreAnswered) {
  devserver::Role draft;
  draft.user = "100002";
  draft.name = "锁卡的人";
  auto role = *accounts.createRole(draft, {1101, 1201, 1301, 1401}).role;
  // The first three cards go into formation 0, so the fourth is the first one free of the
  // formation bit.
  const int32_t guid = role.cards[3].guid;
  std::string problem;
  auto answer = devserver::cardworld::lock(role, peer::Body().i32(guid).i32(0).i32(1).bytes(), problem);
  ASSERT_TRUE(answer) << problem;
  EXPECT_EQ(answer->id, MsgKey::MsgId_Entity_UpdateEntity);
  Order update(answer->payload);
  EXPECT_EQ(update.readUnsignedInt(), 1u);
  EXPECT_EQ(update.readInt(), guid);
  update.readInt();
  game::Card c;
  c.RefreshCard(update);
  EXPECT_EQ(c.Card_Lock, 1);
  EXPECT_EQ(update.bytesAvailable(), 0u);
  // The lock value joins two bits, 1 for protected and 2 for standing in formation 0. This card
  // has only the first, while the lead card below gets 1 + 2 = 3.
  EXPECT_EQ(devserver::cardworld::lockOf(role.cards[3]), 1u);
  ASSERT_TRUE(devserver::cardworld::lock(role, peer::Body().i32(role.cards[0].guid).i32(0).i32(1).bytes(), problem));
  EXPECT_EQ(devserver::cardworld::lockOf(role.cards[0]), 3u) << "protected and in formation 0";
  // Taking the protection off clears that bit again, and the value returns to 0.
  ASSERT_TRUE(devserver::cardworld::lock(role, peer::Body().i32(guid).i32(0).i32(0).bytes(), problem));
  EXPECT_EQ(devserver::cardworld::lockOf(role.cards[3]), 0u);
  EXPECT_FALSE(devserver::cardworld::lock(role, peer::Body().i32(7).i32(0).i32(1).bytes(), problem));
  EXPECT_NE(problem.find("does not own"), std::string::npos);
  EXPECT_FALSE(devserver::cardworld::lock(role, peer::Body().i32(guid).bytes(), problem));

  // Rush levels follow the lead cards: the role's own (the first card of formation 0), the cast's fixed ones.
  role.cards[0].rushLevel = 4;
  // rushLevel looks the role up in the accounts, so the changed copy has to be stored first.
  accounts.update(role);
  struct Ask {
    int32_t world, actor, level;
  };
  for (const Ask& a : {Ask{0, role.actorId, 4}, Ask{1, role.actorId, 4}, Ask{1001, 80012, 3}, Ask{0, 9001, 2}}) {
    auto rush = devserver::cardworld::rushLevel(peer::Body().i32(a.world).i32(a.actor).bytes(), accounts, problem);
    ASSERT_TRUE(rush);
    // The request names the world and then the actor, but the answer gives the actor first, then
    // the world and the level.
    EXPECT_EQ(rush->payload, peer::Body().i32(a.actor).i32(a.world).i32(a.level).bytes()) << a.actor;
  }
  EXPECT_FALSE(devserver::cardworld::rushLevel(peer::Body().i32(0).bytes(), accounts, problem));
}

// Formation 0 changes only by the role's requests: a move swaps with the card on the target position, a team
// keeps its staying cards' positions, puts new ones on free ones (centre first), lists the captain first and
// updates the lock bit of every card that joined or left; malformed or foreign requests change nothing.
TEST_F(DevServerScript, FormationRequestsMoveCardsAndSetTheTeam) {
  devserver::Role draft;
  draft.user = "100003";
  draft.name = "布阵的人";
  auto role = *accounts.createRole(draft, {1101, 1201, 1301, 1401, 1501}).role;
  const int32_t a = role.cards[0].guid, b = role.cards[1].guid, c = role.cards[2].guid, d = role.cards[3].guid;
  // Looks cards up by guid, because setTeam reorders role.cards. A card outside the formation
  // gives -1 and an unknown guid -2, so a lost card cannot pass for one that merely left.
  auto posOf = [&](int32_t guid) {
    for (const auto& card : role.cards)
      if (card.guid == guid) return card.formationPos;
    return -2;
  };
  std::string problem;
  auto move = [](int32_t pos, int32_t guid) { return peer::Body().i8(0).i8(pos).i32(guid).i32(0).i8(0).bytes(); };
  // a starts on 4 and b on 3. Moving a to 3 sends b to 4, and c stays on 5.
  auto moved = devserver::cardworld::setLayout(role, move(3, a), problem);
  ASSERT_EQ(moved.size(), 1u) << problem;
  EXPECT_EQ(moved[0].id, MsgKey::MsgId_Formation_Update);
  EXPECT_EQ(posOf(a), 3);
  EXPECT_EQ(posOf(b), 4) << "the card on the target takes the mover's place";
  EXPECT_TRUE(devserver::cardworld::setLayout(role, move(9, a), problem).empty());
  EXPECT_TRUE(devserver::cardworld::setLayout(role, move(0, d), problem).empty()) << "d is outside the formation";
  EXPECT_TRUE(devserver::cardworld::setLayout(role, peer::Body().i8(0).i8(1).bytes(), problem).empty());

  // A team request has a fixed size: the type byte and five guid pairs, 1 + 5 * 8 = 41 bytes.
  // Unused places are filled with zeros.
  auto team = [](std::vector<int32_t> guids) {
    peer::Body body;
    body.i8(0);
    for (size_t i = 0; i < 5; ++i) body.i32(i < guids.size() ? guids[i] : 0).i32(0);
    return body.bytes();
  };
  // At this point a is on 3, b on 4 and c on 5. With d and c as the team, a and b leave and free
  // their places, c stays on 5 and d joins on 4. The cards that changed are a, b and d, hence
  // three updates after the formation.
  auto answers = devserver::cardworld::setTeam(role, team({d, c}), problem);
  ASSERT_EQ(answers.size(), 4u) << problem;  // the formation, then a, b leaving and d joining
  EXPECT_EQ(answers[0].payload, peer::Body().i8(0).i8(0).i32(0).i8(2).i32(d).i32(0).i8(4).i32(c).i32(0).i8(5).bytes())
      << "the captain first; c keeps its place, d takes the free centre";
  for (size_t i = 1; i < answers.size(); ++i) EXPECT_EQ(answers[i].id, MsgKey::MsgId_Entity_UpdateEntity);
  EXPECT_EQ(posOf(a), -1);
  EXPECT_EQ(devserver::cardworld::lockOf(role.cards[0]), 2u) << "d now leads the role's cards and carries bit 2";
  // In turn: no cards at all, the same card twice, a guid the role does not own, and a body that
  // ends after its type byte.
  for (const auto& bad : {team({}), team({d, d}), team({7}), peer::Body().i8(1).bytes()})
    EXPECT_TRUE(devserver::cardworld::setTeam(role, bad, problem).empty());
  EXPECT_EQ(posOf(d), 4);

  // 306 is answered with 310 in every case: a withdrawal or a cast friend granted, a stranger nobody has, the
  // refusing cast member or a cut body refused.
  struct Assist {
    peer::Bytes body;
    int32_t granted;
  };
  // Actor 0 is the withdrawal, 9001 the cast friend who agrees, 9102 the one who refuses and 5 the
  // stranger. The last body lacks its second number.
  for (const auto& c : std::vector<Assist>{{peer::Body().i32(0).i32(0).bytes(), 1},
                                           {peer::Body().i32(9001).i32(2).bytes(), 1},
                                           {peer::Body().i32(9102).i32(2).bytes(), 0},
                                           {peer::Body().i32(5).i32(2).bytes(), 0},
                                           {peer::Body().i32(5).bytes(), 0}}) {
    auto answer = devserver::friendworld::setAssist(c.body, problem);
    EXPECT_EQ(answer.id, MsgKey::MsgId_Formation_SetAssistResponse);
    EXPECT_EQ(answer.payload, peer::Body().i8(c.granted).bytes());
  }
}

// A sale or a resolve removes the named unlocked cards and answers 208 with them; a sale pays their gold.
TEST_F(DevServerScript, SellingAndResolvingRemoveOnlyUnlockedCards) {
  devserver::Role draft;
  draft.user = "100003";
  draft.name = "卖卡的人";
  auto role = *accounts.createRole(draft, {1101, 1201, 1301, 1401, 1801, 1802}).role;
  role.gold = 10;
  // Cards 0 to 2 are held by the formation and card 4 by this bit, which leaves 3 and 5 free to
  // go.
  role.cards[4].lock = devserver::cardworld::kProtectBit;
  const int32_t inFormation = role.cards[0].guid, locked = role.cards[4].guid;
  const int32_t free1 = role.cards[3].guid, free2 = role.cards[5].guid;
  auto guids = [](std::vector<int32_t> list) {
    peer::Body b;
    b.i32(static_cast<int32_t>(list.size()));
    for (int32_t g : list) b.i32(g).i32(0);
    return b.bytes();
  };
  std::string problem;
  // 203 is the sale and 215, used below, the resolve. Problem text is filled even when the sale
  // succeeds, to tell of the named cards that were kept.
  auto sold = devserver::cardworld::removeCards(role, guids({inFormation, free1, locked, free2}), 203, pack, problem);
  ASSERT_TRUE(sold);
  EXPECT_EQ(sold->destroyed.id, MsgKey::MsgId_Card_DestroyCards);
  // Unlike the request, the answer has no leading count, only the guid pairs in the order they
  // were named.
  EXPECT_EQ(sold->destroyed.payload, peer::Body().i32(free1).i32(0).i32(free2).i32(0).bytes());
  EXPECT_NE(problem.find("2 cards"), std::string::npos) << "the formation card and the protected one stay";
  EXPECT_EQ(role.cards.size(), 4u);
  EXPECT_EQ(role.gold, 10 + sold->gold);

  problem.clear();
  // When no named card can go there is no answer, rather than an empty list.
  EXPECT_FALSE(devserver::cardworld::removeCards(role, guids({locked}), 215, pack, problem));
  // A count of 2 followed by half a guid, a negative count, and no count at all.
  for (const auto& bad : {peer::Body().i32(2).i32(free1).bytes(), peer::Body().i32(-1).bytes(), peer::Bytes{}}) {
    problem.clear();
    EXPECT_FALSE(devserver::cardworld::removeCards(role, bad, 215, pack, problem));
    EXPECT_NE(problem.find("message 215"), std::string::npos);
  }
  EXPECT_EQ(role.cards.size(), 4u);
}

TEST_F(DevServerScript, StartRefusesTakenPortsAndAMissingPack) {
  devserver::DevServer::Options o;
  o.pack = packDir();
  // Port 0 lets the system pick a free port, so the test does not depend on fixed ones.
  o.webPort = o.gamePort = o.policyPort = 0;
  o.sink = [](const std::string&) {};
  devserver::DevServer first(o);
  std::string error;
  ASSERT_TRUE(first.start(&error)) << error;

  struct Case {
    int web, game, policy;
    std::string pack;
    const char* what;
  };
  // Each of the first three cases takes one port the first server holds and leaves the other two
  // to the system, so the error must name that very port.
  const Case cases[] = {
      {0, first.gamePort(), 0, packDir().string(), "(game port)"},
      {0, 0, first.policyPort(), packDir().string(), "(policy port)"},
      {first.webPort(), 0, 0, packDir().string(), "(web port)"},
      {0, 0, 0, (packDir() / "missing").string(), "does not exist"},
  };
  for (const auto& c : cases) {
    auto opts = o;
    opts.webPort = c.web;
    opts.gamePort = c.game;
    opts.policyPort = c.policy;
    opts.pack = c.pack;
    devserver::DevServer second(opts);
    error.clear();
    EXPECT_FALSE(second.start(&error)) << c.what;
    EXPECT_NE(error.find(c.what), std::string::npos) << error;
    // A start that fails at a later step has to close what it opened before, or the game port
    // would still be reported here.
    EXPECT_EQ(second.gamePort(), 0) << "nothing is left listening";
  }
}

// Game entry tells when the world opened, before the entry state, so the rankings gate counts its days.
TEST_F(DevServerScript, GameEntryTellsWhenTheWorldOpened) {
  devserver::Role draft;
  draft.user = "100002";
  draft.userId = 100002;
  draft.name = "开服";
  auto role = *accounts.createRole(draft, {}).role;
  // Nine days of 86400 seconds, so the world opened at 1766448000.
  const int32_t now = 1767225600, opened = now - 9 * 86400;
  auto entry = devserver::script::gameEntry(role, pack, now, opened);
  // Checked first because size() - 2 is unsigned and would wrap round on a shorter list.
  ASSERT_GE(entry.size(), 2u);
  const auto& open = entry[entry.size() - 2];
  EXPECT_EQ(open.id, MsgKey::MsgId_Common_ServerOpenTime);
  Order body(open.payload);
  EXPECT_EQ(body.readInt(), opened);
  EXPECT_EQ(body.readInt(), now);
  EXPECT_EQ(body.bytesAvailable(), 0u);
  EXPECT_EQ(entry.back().id, MsgKey::MsgId_Login_SwitchState);
}

}  // namespace
}  // namespace devservertest
