// Card growth on the dev server: the veteran preset, and feeding (204) and evolution (205) answered as the
// client's tabs expect, refusals included.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "DevServerFixture.h"
#include "devserver/CardWorld.h"
#include "devserver/GameSession.h"
#include "devserver/GrowthWorld.h"
#include "devserver/SessionScript.h"
#include "tables/csv/CsvManager.h"

namespace devservertest {
namespace {

using devserver::Accounts;
using devserver::Message;
using devserver::PackData;
using devserver::Role;
using game::MsgKey;
using peer::Body;

// The tests work in two ways. Some call the growthworld functions on a Role of their own, which
// the call changes in place while the accounts stay as they were. Others go through a GameSession,
// which works on the role held by the accounts; there a prepared role has to be stored with
// accounts.update before the login, and the result has to be read back with accounts.role.
class GrowthWorld : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    pack = PackData::load(packDir(), log);
  }
  // The account's name decides what the role gets: newbie stays a plain role of level 1, while a
  // name that begins with vet gets the veteran preset. The three cards given here come first, so
  // the preset's own cards start at index 3. The result is a copy, and changing it does not change
  // the stored role.
  Role roleOf(const std::string& account) {
    auto session = accounts.login(account, std::string(40, 'a'));
    EXPECT_TRUE(session);
    Role draft;
    draft.user = session->userId;
    draft.name = account + "的角色";
    return *accounts.createRole(draft, {1101, 1201, 1301}).role;
  }
  // Keeps the order of the answers, so comparing the ids checks the sequence the client receives
  // as well as the set.
  static std::vector<int32_t> ids(const std::vector<Message>& answers) {
    std::vector<int32_t> out;
    for (const auto& m : answers) out.push_back(m.id);
    return out;
  }
  // Gives null for a card the role does not hold. The pointer leads into the role's own list, so
  // the role must outlive it and must not gain or lose cards while it is used.
  static const devserver::OwnedCard* find(const Role& role, int32_t guid) {
    for (const auto& c : role.cards)
      if (c.guid == guid) return &c;
    return nullptr;
  }
  // Log lines are collected here so that a test can check that a request left without an answer
  // still leaves a reason in the log.
  devserver::DevLog log{[this](const std::string& l) { lines.push_back(l); }};
  std::vector<std::string> lines;
  PackData pack;
  Accounts accounts;
  // The fixed seed gives the same sequence of numbers in every run, so a test that rolls does not
  // pass on one run and fail on the next.
  std::mt19937 roll{7};
};

TEST_F(GrowthWorld, AVetAccountGetsTheVeteranPreset) {
  const Role vet = roleOf("vet7");
  EXPECT_EQ(vet.level, 65);
  EXPECT_EQ(vet.camp, 1);
  EXPECT_EQ(vet.rank, 16);
  EXPECT_GE(vet.gold, 1000000);
  EXPECT_GE(vet.money, 10000);
  ASSERT_GT(vet.cards.size(), 3u);
  EXPECT_EQ(vet.cards[3].cardId, devserver::growthworld::kVeteranTarget);
  EXPECT_EQ(vet.cards[3].level, devserver::growthworld::kVeteranTargetLevel);
  EXPECT_EQ(vet.cards[3].formationPos, devserver::growthworld::kVeteranTargetPos);
  EXPECT_EQ(std::count_if(vet.cards.begin(), vet.cards.end(), [](const auto& c) { return c.cardId == 2105; }), 2);
  ASSERT_FALSE(vet.items.empty());
  // These are the evolution stones. The feeding and evolution test counts on ten of them standing
  // first in the bag.
  EXPECT_EQ(vet.items[0], std::make_pair(10050, 10));
  // Game entry sends the bag (221) and the rank.
  auto entry = devserver::script::gameEntry(vet, pack, 1000);
  EXPECT_EQ(
      std::count_if(entry.begin(), entry.end(), [](const Message& m) { return m.id == MsgKey::MsgId_Item_Update; }), 1);
  const Role plain = roleOf("newbie");
  EXPECT_EQ(plain.level, 1);
  EXPECT_TRUE(plain.items.empty());
  // The cast, breakthrough and protect materials and the honour.
  auto held = [&](int32_t id) {
    for (const auto& [item, n] : vet.items)
      if (item == id) return n;
    return 0;
  };
  for (int32_t id : {20401, 20402, 20601, 20602}) EXPECT_GT(held(id), 0) << id;
  EXPECT_GE(vet.honour, 30000);
  const auto rush = std::find_if(vet.cards.begin(), vet.cards.end(),
                                 [](const auto& c) { return c.cardId == devserver::growthworld::kVeteranRushCard; });
  // A stop here is needed because the iterator is dereferenced on the next line.
  ASSERT_NE(rush, vet.cards.end());
  EXPECT_EQ(rush->rushLevel, devserver::growthworld::kVeteranRushLevel);
  for (int32_t id : {2121, 2124, 10114})
    EXPECT_TRUE(std::any_of(vet.cards.begin(), vet.cards.end(), [id](const auto& c) { return c.cardId == id; })) << id;
}

// Each request in the client's order through the game session, with its answers' ids; then what the role holds.
TEST_F(GrowthWorld, FeedingAndEvolutionAreAnsweredAsTheClientExpects) {
  Role vet = roleOf("vet8");
  // Index 3 is the card that will be fed and evolved, and index 4 the copy that the evolution uses
  // up. Their guids are noted now because the cards' places in the list shift when others are
  // removed.
  const int32_t target = vet.cards[3].guid, copy = vet.cards[4].guid;
  std::vector<int32_t> fodder;
  for (int i = 0; i < 12; ++i) {
    // The guids are chosen by the test and lie far from one another's neighbours in the preset;
    // only guid and card id are given, and the rest keeps its defaults.
    vet.cards.push_back({9000001 + i, 1801});
    fodder.push_back(9000001 + i);
  }
  accounts.update(vet);
  // The clock is a constant, so nothing in the answers can depend on when the test runs.
  devserver::GameSession session(accounts, pack, log, 1, [] { return 1700000000; });
  ASSERT_FALSE(session.onMessage(MsgKey::MsgId_Login_Login, directLoginBody(pack, vet.user)).empty());
  ASSERT_TRUE(session.inGame());
  // The body holds the target's guid and a zero, the number of cards fed, then a guid and a zero
  // for each of them.
  auto devour = [&](int32_t to, const std::vector<int32_t>& fed) {
    Body b;
    b.i32(to).i32(0).i32(static_cast<int32_t>(fed.size()));
    for (int32_t g : fed) b.i32(g).i32(0);
    return b.bytes();
  };
  // Type 0 asks for an evolution; 1 and 2 are the casts, which have a test of their own.
  auto evolve = [](int32_t guid, int32_t type, int32_t stones) {
    return Body().i32(guid).i32(0).i32(type).i32(stones).bytes();
  };
  const int32_t gold = vet.gold;
  const int32_t E = MsgKey::MsgId_Entity_UpdateEntity, D = MsgKey::MsgId_Card_DestroyCards;
  const int32_t V = MsgKey::MsgId_Card_Evolve, B = MsgKey::MsgId_Item_Update, F = MsgKey::MsgId_Card_Devour;
  // The order of the rows matters, because they share one session and each meets the state the
  // earlier ones left. The evolution refused in the first row becomes possible only after the
  // twelve fodder cards have raised the target's level. Until then the refusals must leave the
  // cards and the stones alone: with ten stones held, asking for 11 fails, and the later 7 leave
  // 3.
  struct Row {
    const char* what;
    int32_t id;
    peer::Bytes body;
    std::vector<int32_t> answers;
  } rows[] = {
      {"evolution below the card's level: refused with 0", V, evolve(target, 0, 0), {V}},
      {"feeding a card in the formation: refused with the gold as it is", F, devour(target, {vet.cards[0].guid}), {E}},
      {"feeding the target to itself", F, devour(target, {target}), {E}},
      {"twelve fodder cards: removed, the target levelled, the gold taken", F, devour(target, fodder), {D, E, E}},
      {"a cast type is no evolution", V, evolve(target, 1, 0), {V}},
      {"more stones than held", V, evolve(target, 0, 11), {V}},
      {"seven stones make it sure: the copy, the stones and the gold go", V, evolve(target, 0, 7), {D, B, E, E, V}},
      {"a short body gets nothing", V, Body().i32(target).bytes(), {}},
  };
  for (const auto& r : rows) {
    // Emptied before each request, so a line found afterwards belongs to this row.
    lines.clear();
    EXPECT_EQ(ids(session.onMessage(r.id, r.body)), r.answers) << r.what;
    if (r.answers.empty()) {
      EXPECT_FALSE(lines.empty()) << r.what << ": a line says why";
    }
  }
  const Role after = *accounts.role(vet.user);
  const auto* levelled = find(after, target);
  ASSERT_TRUE(levelled);
  EXPECT_EQ(levelled->cardId, 2110) << "evolved";
  EXPECT_EQ(levelled->level, 10) << "levelled to its maximum, the rest of the exp lost";
  EXPECT_FALSE(find(after, copy)) << "the material copy is gone";
  for (int32_t g : fodder) EXPECT_FALSE(find(after, g));
  // The feeding's 150 x 480 / 10000 is 7.2 and counts as 7 in whole numbers, so both steps
  // together cost 3007 gold. The refused requests cost nothing.
  EXPECT_EQ(after.gold, gold - 7 - 3000) << "150 x 480 / 10000 for the feeding, the row's 3000 for the evolution";
  EXPECT_EQ(after.items[0], std::make_pair(10050, 3));
}

// Below 100 the roll decides: a failed roll still takes the price and answers 0.
TEST_F(GrowthWorld, AFailedRollTakesThePriceAndAnswersZero) {
  Role vet = roleOf("vet9");
  // A reference into the role's list: no card may be added to vet while it is in use. Each attempt
  // below therefore works on a copy.
  auto& target = vet.cards[3];
  // Evolution is refused below the card's required level, so the level is set directly instead of
  // feeding the card first.
  target.level = 10;
  // Without stones the rate is 500, and two stones raise it by 166. The attempts below use none,
  // so both outcomes stay possible.
  EXPECT_EQ(devserver::growthworld::evolveRate(vet, target, 0, pack), 500);
  EXPECT_EQ(devserver::growthworld::evolveRate(vet, target, 2, pack), 666);
  std::string problem;
  int zeros = 0, ones = 0;
  // Seeds are tried until both outcomes have been seen, 40 at most. The test thus does not depend
  // on which seed succeeds, only on both results being reachable and costing the same.
  for (int seed = 0; seed < 40 && !(zeros && ones); ++seed) {
    Role attempt = vet;
    std::mt19937 roll(static_cast<uint32_t>(seed));
    auto answers = devserver::growthworld::evolve(attempt, Body().i32(target.guid).i32(0).i32(0).i32(0).bytes(), pack,
                                                  roll, problem);
    ASSERT_FALSE(answers.empty());
    // The result comes in the last answer, as its first number: 1 for success and 0 for a failed
    // roll.
    game::Order result(answers.back().payload);
    (result.readInt() == 1 ? ones : zeros)++;
    EXPECT_EQ(attempt.gold, vet.gold - 3000);
    EXPECT_EQ(attempt.cards.size(), vet.cards.size() - 1) << "the copy goes either way";
  }
  EXPECT_GT(zeros, 0);
  EXPECT_GT(ones, 0);
}

// 218: another hero card of the same quality at the same level for the quality's diamonds; refusals keep all.
TEST_F(GrowthWorld, AChangeTurnsAHeroCardIntoAnotherOfItsQuality) {
  Role vet = roleOf("vet10");
  // The braces hold guid, card id and level. Card 10112 is the hero card to be changed, and 1801
  // is one that the change refuses.
  vet.cards.push_back({9100, 10112, 30});
  vet.cards.push_back({9101, 1801, 5});
  vet.money = 50;
  std::string problem;
  auto ask = [&](Role& role, int32_t guid) {
    return devserver::growthworld::change(role, Body().i32(guid).i32(0).bytes(), pack, problem);
  };
  // One diamond short of the price of 50, a card that cannot be changed, and a guid the role does
  // not hold. The answer repeats the card's unchanged id after the 0; for the unknown guid, which
  // has no card, that id is 0 as well.
  struct Refusal {
    int32_t guid, money, id;
  } refusals[] = {{9100, 49, 10112}, {9101, 50, 1801}, {424242, 50, 0}};
  for (const auto& c : refusals) {
    Role attempt = vet;
    attempt.money = c.money;
    auto answers = ask(attempt, c.guid);
    ASSERT_EQ(ids(answers), (std::vector<int32_t>{MsgKey::MsgId_Card_Change})) << c.guid;
    game::Order o(answers.back().payload);
    EXPECT_EQ(o.readInt(), 0);
    EXPECT_EQ(o.readInt(), c.id);
    EXPECT_EQ(attempt.money, c.money);
  }
  // A body without the second number gets no answer at all, unlike a refusal. It runs on vet
  // itself, so it must also leave the card and the 50 diamonds in place for the change that
  // follows.
  EXPECT_TRUE(devserver::growthworld::change(vet, Body().i32(9100).bytes(), pack, problem).empty());

  auto answers = ask(vet, 9100);
  ASSERT_EQ(ids(answers), (std::vector<int32_t>{MsgKey::MsgId_Entity_UpdateEntity, MsgKey::MsgId_Entity_UpdateEntity,
                                                MsgKey::MsgId_Card_Change}));
  const auto* card = find(vet, 9100);
  ASSERT_TRUE(card);
  // The expected id holds as long as the pack has a single other candidate; a further hero card of
  // quality 13 in the pack would make more than one result right.
  EXPECT_EQ(card->cardId, 2113) << "the only other hero card of quality 13";
  EXPECT_EQ(pack.card(card->cardId) != nullptr, true);
  EXPECT_EQ(card->level, 30);
  EXPECT_EQ(vet.money, 0);
  game::Order o(answers.back().payload);
  EXPECT_EQ(o.readInt(), 1);
  EXPECT_EQ(o.readInt(), card->cardId);
}

// 205 types 1 and 2: 2121 casts to T (2122) for 5000 + 80000 gold, 20401 x2 and 20402 x1, or to S (2123) at
// rank 3 for two honour units; refusals keep all.
TEST_F(GrowthWorld, ACastTakesItsPriceAndTurnsTheCardIntoItsTarget) {
  // Materials, gold, honour and rank are set to exactly what the casts ask for, 5000 + 80000 =
  // 85000 gold among them. A success must then leave 0, and taking away a single unit is enough
  // for a refusal.
  Role vet = roleOf("vet11");
  vet.cards.push_back({9200, 2121, 30});
  vet.cards.push_back({9201, 2122, 30});
  vet.items = {{20401, 2}, {20402, 1}};
  vet.gold = 85000;
  vet.honour = 20000;
  vet.rank = 3;
  std::string problem;
  auto ask = [&](Role& role, int32_t guid, int32_t type, int32_t stones = 0) {
    return devserver::growthworld::evolve(role, Body().i32(guid).i32(0).i32(type).i32(stones).bytes(), pack, roll,
                                          problem);
  };
  // Each case spoils one condition and leaves the others met, so the refusal can only come from
  // that one: 84999 gold, 19999 honour or rank 2. Card 9201 is already the 2122 that a T cast
  // leads to, and has no target of its own.
  struct Refusal {
    const char* what;
    std::function<void(Role&)> spoil;
    int32_t guid, type, stones;
  } refusals[] = {{"T without 20402",
                   [](Role& r) {
                     r.items = {{20401, 2}};
                   },
                   9200, 1, 0},
                  {"T short of gold", [](Role& r) { r.gold = 84999; }, 9200, 1, 0},
                  {"T with stones", [](Role&) {}, 9200, 1, 1},
                  {"S below the rank", [](Role& r) { r.rank = 2; }, 9200, 2, 0},
                  {"S short of honour", [](Role& r) { r.honour = 19999; }, 9200, 2, 0},
                  {"no target", [](Role&) {}, 9201, 1, 0},
                  {"not owned", [](Role&) {}, 424242, 2, 0}};
  for (const auto& c : refusals) {
    Role attempt = vet;
    c.spoil(attempt);
    // Taken after the spoiling, so the comparison shows what the request changed and not what the
    // case itself did.
    const Role before = attempt;
    auto answers = ask(attempt, c.guid, c.type, c.stones);
    ASSERT_EQ(ids(answers), (std::vector<int32_t>{MsgKey::MsgId_Card_Evolve})) << c.what;
    EXPECT_EQ(game::Order(answers[0].payload).readInt(), 0) << c.what;
    EXPECT_EQ(attempt.gold, before.gold) << c.what;
    EXPECT_EQ(attempt.items, before.items) << c.what;
    EXPECT_EQ(attempt.honour, before.honour) << c.what;
  }
  const int32_t U = MsgKey::MsgId_Entity_UpdateEntity;
  // The two successful casts start from separate copies, because each takes all of the gold.
  Role t = vet;
  auto answers = ask(t, 9200, 1);
  // The bag is sent because materials were used, then the two updates, and the result comes last.
  // The S cast below uses no materials, so its answers carry no bag.
  ASSERT_EQ(ids(answers), (std::vector<int32_t>{MsgKey::MsgId_Item_Update, U, U, MsgKey::MsgId_Card_Evolve}));
  EXPECT_EQ(game::Order(answers.back().payload).readInt(), 1);
  EXPECT_EQ(find(t, 9200)->cardId, 2122);
  EXPECT_EQ(t.gold, 0);
  EXPECT_TRUE(t.items.empty());

  Role s = vet;
  answers = ask(s, 9200, 2);
  ASSERT_EQ(ids(answers), (std::vector<int32_t>{U, U, MsgKey::MsgId_Card_Evolve}));
  EXPECT_EQ(find(s, 9200)->cardId, 2123);
  EXPECT_EQ(s.honour, 0);
  // The S cast takes the gold as well as the honour: all 85000 are gone, while the materials of
  // the T cast are untouched.
  EXPECT_EQ(s.gold, 0);
  EXPECT_EQ(s.items, vet.items);
}

// 881: stones and gold by the rush row of the card's level, protect stones only when flagged and asked for; a
// protected step always raises the level; refusals keep all; a level without a next row is refused.
TEST_F(GrowthWorld, ABreakthroughTakesStonesAndRaisesTheRushLevel) {
  Role vet = roleOf("vet12");
  vet.cards.push_back({9300, 1107, 60});
  vet.cards.back().rushLevel = 3;  // 4 stones, 1 protect stone, 40000 gold
  vet.cards.push_back({9301, 1104, 60});
  vet.cards.push_back({9302, 10114, 60});
  vet.cards.back().rushLevel = 10;  // the last row
  // Exactly the price of one protected step from level 3, so a success leaves an empty bag and no
  // gold.
  vet.items = {{20601, 4}, {20602, 1}};
  vet.gold = 40000;
  std::string problem;
  // The flag is the single byte at the end of the body: 1 asks for protection and 0 goes without.
  auto ask = [&](Role& role, int32_t guid, int8_t flag) {
    return devserver::growthworld::breakThrough(role, Body().i32(guid).i32(0).i8(flag).bytes(), pack, roll, problem);
  };
  // The protect stone is missing in a case with flag 1, since only a flagged request needs one;
  // its four ordinary stones would do for an unflagged try. The other shortages are one unit each,
  // 3 stones of 4 and 39999 gold of 40000.
  struct Refusal {
    const char* what;
    std::function<void(Role&)> spoil;
    int32_t guid;
    int8_t flag;
  } refusals[] = {{"short of stones",
                   [](Role& r) {
                     r.items = {{20601, 3}, {20602, 1}};
                   },
                   9300, 0},
                  {"short of protect stones",
                   [](Role& r) {
                     r.items = {{20601, 4}};
                   },
                   9300, 1},
                  {"short of gold", [](Role& r) { r.gold = 39999; }, 9300, 1},
                  {"not quality 16", [](Role&) {}, 9301, 0},
                  {"no next row", [](Role&) {}, 9302, 1},
                  {"not owned", [](Role&) {}, 424242, 0}};
  for (const auto& c : refusals) {
    Role attempt = vet;
    c.spoil(attempt);
    const Role before = attempt;
    auto answers = ask(attempt, c.guid, c.flag);
    ASSERT_EQ(ids(answers), (std::vector<int32_t>{MsgKey::MsgId_Rush_Interactive})) << c.what;
    // The answer here is a single byte and not a 32-bit number as for the evolution: 0 for a
    // refusal or a failed step, 1 for success.
    EXPECT_EQ(answers[0].payload, (peer::Bytes{0})) << c.what;
    EXPECT_EQ(attempt.items, before.items) << c.what;
    EXPECT_EQ(attempt.gold, before.gold) << c.what;
  }
  // Without the flag byte the body is too short and gets no answer. It is run on vet itself, so
  // the copies made below also depend on it changing nothing.
  EXPECT_TRUE(devserver::growthworld::breakThrough(vet, Body().i32(9300).bytes(), pack, roll, problem).empty());

  const int32_t U = MsgKey::MsgId_Entity_UpdateEntity;
  Role p = vet;
  auto answers = ask(p, 9300, 1);
  ASSERT_EQ(ids(answers), (std::vector<int32_t>{MsgKey::MsgId_Item_Update, U, U, MsgKey::MsgId_Rush_Interactive}));
  EXPECT_EQ(answers.back().payload, (peer::Bytes{1}));
  // With protection the step cannot fail, so the level is known without looking at the roll: 3
  // becomes 4.
  EXPECT_EQ(find(p, 9300)->rushLevel, 4);
  EXPECT_TRUE(p.items.empty());
  EXPECT_EQ(p.gold, 0);

  // Unflagged, the protect stone stays whatever the roll gives.
  Role u = vet;
  answers = ask(u, 9300, 0);
  EXPECT_EQ(u.items, (std::vector<std::pair<int32_t, int32_t>>{{20602, 1}}));
  // Without protection the roll decides, so the expected level is taken from the answer: 4 after a
  // 1, still 3 after a 0. Either way the four stones are spent, as the bag above shows.
  EXPECT_EQ(find(u, 9300)->rushLevel, answers.back().payload == peer::Bytes{1} ? 4 : 3);
}

}  // namespace
}  // namespace devservertest

namespace devservertest {
namespace {

// The skill screen's requests through the game session: an offer, learning it, the feeding test and the
// feeding, the breakthrough; refusals answered as the client reads them.
TEST_F(GrowthWorld, SkillRequestsAreAnsweredAsTheSkillScreenExpects) {
  Role vet = roleOf("vet9");
  const int32_t target = vet.cards[3].guid;
  std::vector<int32_t> heroes;
  for (int i = 0; i < 4; ++i) {
    // Cards 1701 and 1702 in turn, so the first two, which are fed together below, are of
    // different kinds. The last two are in no request and should still be there at the end.
    vet.cards.push_back({9100001 + i, i % 2 ? 1702 : 1701});
    heroes.push_back(9100001 + i);
  }
  accounts.update(vet);
  devserver::GameSession session(accounts, pack, log, 1, [] { return 1700000000; });
  ASSERT_FALSE(session.onMessage(MsgKey::MsgId_Login_Login, directLoginBody(pack, vet.user)).empty());
  // Kind 0 stands for the captain skill and kind 1 for the buff. An offer and the learning of it
  // use the same body and differ only in the message id.
  auto kindGuid = [](int32_t kind, int32_t guid) { return Body().i32(kind).i32(guid).i32(0).bytes(); };
  auto fed = [](int32_t to, const std::vector<int32_t>& list) {
    Body b;
    b.i32(to).i32(0).i32(static_cast<int32_t>(list.size()));
    for (int32_t g : list) b.i32(g).i32(0);
    return b.bytes();
  };
  const int32_t E = MsgKey::MsgId_Entity_UpdateEntity, D = MsgKey::MsgId_Card_DestroyCards,
                B = MsgKey::MsgId_Item_Update;
  const int32_t O = MsgKey::MsgId_Card_RefreshResponse, T = MsgKey::MsgId_Skill_DevourResponseTest,
                S = MsgKey::MsgId_Skill_DevourResponse, L = MsgKey::MsgId_Skill_LevelUp;
  // The rows build on each other: learning needs the offer of the row before it, which is why the
  // very first row gets nothing. The test feeding takes no cards, as the real feeding of the same
  // two heroes right after it shows; once they are gone, the same test is refused. Learning the
  // captain skill sends a second update for the free count, learning the buff does not.
  struct Row {
    const char* what;
    int32_t id;
    peer::Bytes body;
    std::vector<int32_t> answers;
  } rows[] = {
      {"learning without an offer", MsgKey::MsgId_Card_Study, kindGuid(0, target), {}},
      {"a captain re-roll: an offer", MsgKey::MsgId_Card_RefreshSkill, kindGuid(0, target), {O}},
      {"learning it: the card and the free count", MsgKey::MsgId_Card_Study, kindGuid(0, target), {E, E}},
      {"a buff re-roll: an offer", MsgKey::MsgId_Card_RefreshSkill, kindGuid(1, target), {O}},
      {"learning the buff: the card only", MsgKey::MsgId_Card_Study, kindGuid(1, target), {E}},
      {"a re-roll of another's card", MsgKey::MsgId_Card_RefreshSkill, kindGuid(0, 424242), {}},
      {"a test feeding the card to itself", MsgKey::MsgId_Skill_DevourTest, fed(target, {target}), {T}},
      {"a test of two heroes", MsgKey::MsgId_Skill_DevourTest, fed(target, {heroes[0], heroes[1]}), {T}},
      {"feeding them: gone, skill exp added",
       MsgKey::MsgId_Skill_Devour,
       fed(target, {heroes[0], heroes[1]}),
       {D, E, S}},
      {"a test of a card gone", MsgKey::MsgId_Skill_DevourTest, fed(target, {heroes[0]}), {T}},
      {"a breakthrough: books, gold and the level",
       MsgKey::MsgId_Skill_LevelUp,
       Body().i32(target).i32(0).bytes(),
       {E, B, E, L}},
      {"a short breakthrough", MsgKey::MsgId_Skill_LevelUp, Body().i32(target).bytes(), {}},
  };
  // The answers are kept by row, and the checks after the loop pick them by index: 6, 7 and 9 are
  // the three test feedings. A row added or moved above them shifts these numbers.
  std::vector<std::vector<Message>> got;
  for (const auto& r : rows) {
    lines.clear();
    got.push_back(session.onMessage(r.id, r.body));
    EXPECT_EQ(ids(got.back()), r.answers) << r.what;
    if (r.answers.empty()) {
      EXPECT_FALSE(lines.empty()) << r.what << ": a line says why";
    }
  }
  EXPECT_EQ(got[6][0].payload, peer::Bytes{0}) << "the card itself is refused";
  EXPECT_EQ(got[7][0].payload, peer::Bytes{1});
  EXPECT_EQ(got[9][0].payload, peer::Bytes{0}) << "a fed card is gone";
  const Role after = *accounts.role(vet.user);
  EXPECT_FALSE(find(after, heroes[0]));
  // A hero that was not fed is still owned, so the feeding removed the named cards and not all
  // cards of that kind.
  EXPECT_TRUE(find(after, heroes[2]));
}

}  // namespace
}  // namespace devservertest

namespace devservertest {
namespace {

// A card is found at its drop level or above: below it, the experience it feeds (the exp table from its level
// less the exp table at its drop level) would come out negative on the feeding grids.
TEST_F(GrowthWorld, EveryVeteranCardStandsAtItsDropLevelOrAbove) {
  // The drop level is read from the pack's own card table, so the check follows the pack when a
  // card's level there changes.
  const auto tables = devserver::growthworld::tablesOf(pack);
  ASSERT_TRUE(tables->isCsvInit());
  // Both kinds of veteran are covered, because a name that begins with vets adds the drop heroes
  // to the preset's cards.
  for (const char* account : {"vet21", "vets22"}) {
    const Role vet = roleOf(account);
    for (const auto& c : vet.cards) {
      auto row = tables->cardCsv().getRecord(c.cardId);
      ASSERT_TRUE(row) << c.cardId;
      EXPECT_GE(c.level, row->getInt32("Csv_DropLevel")) << account << ": card " << c.cardId;
    }
  }
}

// A "vets…" veteran owns drop heroes of three colours; feeding them adds each colour's skill exp, and the level rises
// only up to the top of its tier of ten.
TEST_F(GrowthWorld, FedDropHeroesRaiseTheSkillWithinItsTier) {
  Role vet = roleOf("vets11");
  std::vector<int32_t> heroes;
  // The heroes are collected in the order of the role's cards, and the feedings below rely on it:
  // indexes 0 to 2 give 30 exp each, 3 and 4 give 80, and 5 gives 200. A different order in the
  // preset would change the sums.
  for (const auto& c : vet.cards)
    if (c.cardId == 1204 || c.cardId == 1209 || c.cardId == 1207) heroes.push_back(c.guid);
  ASSERT_EQ(heroes.size(), std::size(devserver::growthworld::kVeteranDropHeroes));
  const Role plain = roleOf("vet12");
  EXPECT_EQ(plain.cards.size() + heroes.size(), vet.cards.size()) << "other veterans own no drop heroes";
  EXPECT_GE(std::count_if(vet.items.begin(), vet.items.end(), [](const auto& i) { return i.first == 10026; }), 1);
  // The role was not changed after its creation, so the accounts already hold what the session
  // needs and no update comes first.
  devserver::GameSession session(accounts, pack, log, 1, [] { return 1700000000; });
  ASSERT_FALSE(session.onMessage(MsgKey::MsgId_Login_Login, directLoginBody(pack, vet.user)).empty());
  const int32_t target = vet.cards[3].guid;  // blue: levels start at 15, 45, 90, 150, 225, 315, 420, 540
  auto feed = [&](const std::vector<int32_t>& list) {
    Body b;
    b.i32(target).i32(0).i32(static_cast<int32_t>(list.size()));
    for (int32_t g : list) b.i32(g).i32(0);
    return session.onMessage(MsgKey::MsgId_Skill_Devour, b.bytes());
  };
  // The update's last two values: the skill level and exp (slots 5 and 31). The server keeps skill exp for its
  // whole run, so an earlier test's feeding may have come first.
  auto levelAndExp = [](const Message& m) {
    peer::Bytes tail(m.payload.end() - 8, m.payload.end());
    auto at = [&](int i) { return tail[i] | tail[i + 1] << 8 | tail[i + 2] << 16 | tail[i + 3] << 24; };
    return std::make_pair(at(0), at(4));
  };
  // Entry n of the table is the exp at which level n + 1 starts. With 310 the loop passes 15, 45,
  // 90, 150 and 225 and stops before 315, which gives level 6; with 450 it also passes 315 and 420
  // and gives level 8. It stops at 10 however much exp there is, because the next tier needs a
  // breakthrough.
  auto blueLevel = [](int32_t exp) {
    static constexpr int32_t kStarts[] = {0, 15, 45, 90, 150, 225, 315, 420, 540, 675, 825};
    int32_t level = 1;
    while (level < 10 && exp >= kStarts[level]) ++level;
    return level;
  };
  auto out = feed({heroes[0], heroes[3], heroes[5]});  // 30 + 80 + 200
  ASSERT_EQ(out.size(), 3u);
  // The card's update stands between the removal of the fed heroes and the skill's own answer, so
  // index 1 is the one to decode.
  ASSERT_EQ(out[1].id, MsgKey::MsgId_Entity_UpdateEntity);
  const auto [level1, exp1] = levelAndExp(out[1]);
  // Only a lower bound, since exp from before may be included; the level is then worked out from
  // the exp actually reported.
  EXPECT_GE(exp1, 310);
  EXPECT_EQ(level1, blueLevel(exp1));
  out = feed({heroes[1], heroes[2], heroes[4]});  // 30 + 30 + 80
  ASSERT_EQ(out.size(), 3u);
  const auto [level2, exp2] = levelAndExp(out[1]);
  // The gain is measured against the first feeding, so this can be exact whatever the skill
  // started with: 30 + 30 + 80 = 140.
  EXPECT_EQ(exp2, exp1 + 140);
  EXPECT_EQ(level2, blueLevel(exp2));
  EXPECT_LE(level2, 10) << "the tenth level waits for the breakthrough";
}

}  // namespace
}  // namespace devservertest
