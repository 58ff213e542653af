/*
 * Builds fights with the server's FightBuilder and reads the bytes back with the client's own
 * report classes, so both sides are held to one format. The fixture makes a role from the starter
 * cards; build() turns a request into one report per wave and a loot record, and read() parses a
 * report to its last byte. The tests then replay the actions, compare the bytes of repeated
 * builds, follow fallen cards and loot through the waves, and check the reason given for each
 * refusal. Positions 0 to 8 are the player's side and 9 to 17 the enemies'.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "DevServerFixture.h"
#include "battle/BattleRewardPacker.h"
#include "battle/BattleSceneModel.h"
#include "battle/report/BattleReportInfo.h"
#include "cards/CardLayoutModel.h"
#include "devserver/FightBuilder.h"
#include "session/models/ModenManager.h"
#include "session/net/Order.h"

namespace devservertest {
namespace {

using devserver::FightBuilder;
using devserver::PackData;
using game::BattleActionInfo;

// Each test gets a fresh role, so a test may change its cards freely. The formation map is filled
// once in SetUp and does not follow later changes to the role.
class FightBuilderTest : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // The client's reader looks for each left card in the player's formation: an empty one here.
    game::ModenManager::getInstance().provide<game::CardLayoutModel>(
        [] { return std::make_unique<game::CardLayoutModel>(); });
    pack = PackData::load(packDir(), log);
    devserver::Role draft;
    draft.user = "100001";
    draft.name = "试炼者";
    draft.level = 7;
    draft.camp = 2;
    std::vector<int32_t> ids(std::begin(PackData::kStarterCards), std::end(PackData::kStarterCards));
    role = *accounts.createRole(draft, ids).role;
    // The name is set on the fixture's copy after the role is created, and the reports are
    // expected to show it as 试炼 者, without the quote.
    role.name = "试\"炼 者";  // a quote cannot end the name's text, a blank stays in it
    for (const auto& c : role.cards)
      if (c.formationPos >= 0) formation[c.formationPos] = c.cardId;
  }

  // For requests that should be accepted: a refusal fails the test with the builder's reason.
  // Tests that expect a refusal call FightBuilder::build themselves.
  FightBuilder::Fight build(const FightBuilder::Request& r) {
    std::string problem;
    auto fight = FightBuilder::build(role, pack, r, problem);
    EXPECT_TRUE(fight) << problem;
    return fight ? *fight : FightBuilder::Fight{};
  }
  // Bytes left over after a successful read mean that the writer and the reader disagree on a
  // field, so the count must be 0.
  static std::shared_ptr<game::BattleReportInfo> read(const devserver::Bytes& body) {
    auto report = std::make_shared<game::BattleReportInfo>();
    game::Order o(body);
    EXPECT_TRUE(report->readFromProtocal(o));
    EXPECT_EQ(o.bytesAvailable(), 0u);
    return report;
  }

  devserver::DevLog log{[](const std::string&) {}};
  PackData pack;
  devserver::Accounts accounts;
  devserver::Role role;
  std::map<int32_t, int32_t> formation;  // position -> card id
};

// What the client reads back: formation 0 on the left, the enemies on the right, the kind and the result, and
// bouts that play: skills with HP changes, a critical, a buff, the losing side dead and the winners alive.
TEST_F(FightBuilderTest, ClientReadsTheFormationTheEnemiesTheKindAndTheResult) {
  struct Case {
    int32_t kind;
    int32_t stage;
    int32_t version;
    std::vector<std::vector<int32_t>> waves;
    bool won;
    int32_t reportType;
  };
  // The cases cover a win and a loss of the same fight, three waves whose HP carries over, and
  // version 2 with nine enemies, which fill the whole right side. In the last case the fight is
  // lost in the second wave only, so its first report must still read as won.
  const Case cases[] = {
      {4, 0, 7, {{5001, 5002, 5003}}, true, 4},
      {4, 0, 7, {{5001, 5002, 5003}}, false, 4},
      {0, 10001, 7, {{5001, 5002}, {5001, 5002, 5003}, {5002, 5003}}, true, 0},
      {2, 0, 2, {{5010}, {5011, 5012, 5013, 5014, 5015, 5016, 5017, 5018, 5019}}, false, 2},
  };
  ASSERT_EQ(formation.size(), 3u);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.won ? " won" : " lost") + ", version " + std::to_string(c.version));
    FightBuilder::Request r;
    r.kind = c.kind;
    r.stageId = c.stage;
    r.version = c.version;
    r.waves = c.waves;
    r.won = c.won;
    auto fight = build(r);
    ASSERT_EQ(fight.reports.size(), c.waves.size());
    std::map<int32_t, int32_t> hpAtEnd;  // the player's cards after the wave before
    for (size_t w = 0; w < c.waves.size(); ++w) {
      SCOPED_TRACE("wave " + std::to_string(w));
      auto report = read(fight.reports[w]);
      game::BattleSceneModel model;
      model.setBattleReport(report);
      EXPECT_EQ(model.reportType(), c.reportType);
      // A further wave exists only if the one before it was won, so the request's result counts
      // for the last wave alone. With two waves and won false, wave 0 gives true and wave 1 gives
      // false.
      const bool won = w + 1 < c.waves.size() || c.won;
      EXPECT_EQ(model.isFailed(), !won);
      const auto& head = *report->reportHead;
      EXPECT_EQ(head.ver, c.version);
      EXPECT_EQ(head.attacker, "试炼 者");
      EXPECT_EQ(head.defender, pack.card(c.waves[w].front())->name);
      // The version 2 case skips the level and the camp; they are checked from version 3 on.
      if (c.version >= 3) {
        EXPECT_EQ(head.level1, 7);
        EXPECT_EQ(head.camp1, 2);
      }

      const auto& layout = *report->battleLayoutInfo;
      std::set<int32_t> left, right;
      for (int32_t pos = 0; pos < 18; ++pos) {
        auto rec = layout.at(pos);
        if (!rec) continue;
        (pos < 9 ? left : right).insert(pos);
        if (pos < 9) {
          // A card at a position the role leaves empty is compared with 0, the value the map gives
          // for a new key, and so fails.
          EXPECT_EQ(static_cast<int32_t>(rec->card->Card_Id), formation[pos]) << pos;
          // The map is empty during the first wave, so the comparison starts with the second.
          if (hpAtEnd.count(pos)) {
            EXPECT_EQ(rec->card->Card_CurHP, hpAtEnd[pos]) << "HP carried over, " << pos;
          }
        }
      }
      EXPECT_EQ(left.size(), formation.size());
      ASSERT_EQ(right.size(), c.waves[w].size());
      // Compared as multisets, because the test does not fix which enemy stands where, yet a card
      // sent twice must also arrive twice.
      std::multiset<int32_t> enemyIds, wanted(c.waves[w].begin(), c.waves[w].end());
      for (int32_t pos : right) enemyIds.insert(static_cast<int32_t>(layout.at(pos)->card->Card_Id));
      EXPECT_EQ(enemyIds, wanted);
      EXPECT_EQ(static_cast<int32_t>(layout.myCaptain->Card_Id), role.cards.front().cardId) << "the captain first";
      EXPECT_EQ(static_cast<int32_t>(layout.otherCaptain->Card_Id), c.waves[w].front());

      const auto& actions = report->pBattleReportContent->actionPacker;
      // A replay of the fight: each position starts with the HP in the layout, and each action of
      // type 3 adds its signed change. The running value may never drop below 0, and the losers
      // must end at exactly 0, so damage beyond a card's remaining HP would fail here.
      std::map<int32_t, int32_t> hp;
      for (int32_t pos : left) hp[pos] = layout.at(pos)->card->Card_CurHP;
      for (int32_t pos : right) hp[pos] = layout.at(pos)->card->Card_CurHP;
      int skills = 0, criticals = 0, buffs = 0, bouts = 0;
      for (const auto& a : actions) {
        skills += a->Common_Type == 1;
        bouts += a->Common_Type == 5;
        buffs += a->Common_Type == 6;
        if (a->Common_Type == 3) {
          criticals += a->Common_Flags == BattleActionInfo::ACTION_DAMAGE_KNOCKING;
          EXPECT_TRUE(hp.count(a->Common_SrcPos())) << "damage to a position in the layout";
          hp[a->Common_SrcPos()] += a->Common_Hp;
          EXPECT_GE(hp[a->Common_SrcPos()], 0);
        }
      }
      EXPECT_GE(skills, 2);
      EXPECT_EQ(criticals, 1);
      EXPECT_EQ(buffs, 1);
      EXPECT_EQ(bouts, head.bouts);
      EXPECT_GE(bouts, 1);
      const auto& losers = won ? right : left;
      const auto& dead = report->pBattleReportContent->deathDic;
      // Equality of the two sets checks both halves at once: a loser left out and a winner listed
      // as dead would each fail.
      EXPECT_EQ(dead, losers) << "every card of the losing side dies, none of the winners";
      for (int32_t pos : losers) EXPECT_EQ(hp[pos], 0) << pos;
      // Kept for the next wave, whose layout must show these same HP for the player's cards.
      for (int32_t pos : left) hpAtEnd[pos] = hp[pos];
    }
  }
}

// The builder takes no random source from its caller, so equal input has to give equal bytes for
// the reports and for the loot.
TEST_F(FightBuilderTest, SameRoleAndEnemiesGiveTheSameBytes) {
  FightBuilder::Request r;
  r.kind = 0;
  r.stageId = 10001;
  r.waves = {{5001, 5002}, {5003}};
  r.loot.exp = 30;
  auto first = build(r);
  auto copy = role;
  copy.actorId += 7;  // who the role is beyond its cards and name does not matter
  std::string problem;
  auto again = FightBuilder::build(copy, pack, r, problem);
  ASSERT_TRUE(again) << problem;
  EXPECT_EQ(first.reports, again->reports);
  EXPECT_EQ(first.loot, again->loot);

  // One enemy of the first wave is changed, and that report must differ; otherwise a builder that
  // ignored the enemies would pass the checks above.
  r.waves = {{5001, 5003}, {5003}};
  EXPECT_NE(build(r).reports.front(), first.reports.front());
}

// Deaths on the winning side: the cards a request names fall, the back-most first and never the last one
// standing; a card that fell before stays off the field and a wounded one brings its HP.
TEST_F(FightBuilderTest, WinnersLoseOnlyTheCardsThatFallAndTheFallenStayOff) {
  ASSERT_EQ(formation.size(), 3u);
  // The map is ordered by position, so its last key is the back-most card and its first the
  // front-most.
  const int32_t back = formation.rbegin()->first, front = formation.begin()->first;
  struct Case {
    int32_t falls;
    size_t dead;
  };
  // Asking for 5 falls with three cards in the formation gives 2 dead, since one card has to stay
  // up for the fight to be won.
  for (const auto& c : std::vector<Case>{{0, 0}, {1, 1}, {5, 2}}) {
    FightBuilder::Request r;
    r.kind = 0;
    r.stageId = 10002;
    r.waves = {{5001, 5002}};
    r.falls = c.falls;
    auto fight = build(r);
    auto report = read(fight.reports.front());
    std::set<int32_t> dead;
    for (int32_t pos : report->pBattleReportContent->deathDic)
      if (pos < 9) dead.insert(pos);
    EXPECT_EQ(dead.size(), c.dead) << c.falls;
    EXPECT_EQ(report->reportHead->result, 1) << "still won";
    if (c.dead > 0) {
      EXPECT_EQ(dead.count(back), 1u) << "the back-most first";
      EXPECT_EQ(fight.hp.at(back), 0);
    }
    size_t standing = 0;
    // The fight's HP map also lists the fallen, with 0, so only entries above 0 are counted: 3 - 2
    // = 1 for the last case.
    for (const auto& [pos, hp] : fight.hp) standing += hp > 0;
    EXPECT_EQ(standing, formation.size() - c.dead);
  }

  FightBuilder::Request r;
  r.kind = 0;
  r.stageId = 10002;
  r.waves = {{5001}};
  r.hp = {{back, 0}, {front, 100}};
  auto report = read(build(r).reports.front());
  EXPECT_FALSE(report->battleLayoutInfo->at(back)) << "fallen before: off the field";
  ASSERT_TRUE(report->battleLayoutInfo->at(front));
  EXPECT_EQ(report->battleLayoutInfo->at(front)->card->Card_CurHP, 100);
  // With the HP of the whole formation at 0 there is nobody to send into the fight, and the
  // builder has to refuse instead of writing an empty left side.
  for (const auto& [pos, id] : formation) r.hp[pos] = 0;
  std::string problem;
  EXPECT_FALSE(FightBuilder::build(role, pack, r, problem)) << "no card standing";
}

// The loot record reads back as the result screen reads it; its cards and equipment also fall in the last wave.
TEST_F(FightBuilderTest, LootReadsBackAndItsCardsAndEquipmentDropInTheFight) {
  FightBuilder::Request r;
  r.kind = 0;
  r.stageId = 10001;
  r.waves = {{5001}, {5002, 5003}};
  r.loot.countDown = 10;
  r.loot.exp = 120;
  r.loot.gold = 300;
  // Only the first and the last of the four boxes are filled, so the list must read back as 5, 0,
  // 0, 8, with the empty ones keeping their places.
  r.loot.boxes[0] = 5;
  r.loot.boxes[3] = 8;
  // A line holds type, count and id: {1, 2, 20001} reads back as type 1, two of item 20001. Types
  // 0 and 2 also appear in the fight, as actions 11 and 13; type 1 does not.
  r.loot.lines = {{0, 1, 1701}, {1, 2, 20001}, {2, 1, 301}};
  auto fight = build(r);

  game::BattleRewardPacker loot;
  game::Order body(fight.loot);
  ASSERT_TRUE(loot.ReadData(body));
  EXPECT_EQ(loot.countDown, 10);
  EXPECT_EQ(loot.getexp, 120);
  EXPECT_EQ(loot.goldnum, 300);
  EXPECT_EQ(loot.boxList, (std::vector<int32_t>{5, 0, 0, 8}));
  ASSERT_EQ(loot.goodsList.size(), 3u);
  EXPECT_EQ(loot.goodsList[1]->type, 1);
  EXPECT_EQ(loot.goodsList[1]->num, 2);
  EXPECT_EQ(loot.goodsList[1]->itemId, 20001);

  // Collects the drops in the order of the actions, so the comparison below also fixes that the
  // card falls before the equipment.
  auto drops = [](const game::BattleReportInfo& report) {
    std::vector<std::pair<int32_t, int32_t>> out;  // type, id
    for (const auto& a : report.pBattleReportContent->actionPacker) {
      if (a->Common_Type == 11) out.emplace_back(11, a->DropCard_Id);
      if (a->Common_Type == 13) out.emplace_back(13, a->DropEquip_Id);
    }
    return out;
  };
  EXPECT_TRUE(drops(*read(fight.reports[0])).empty());
  EXPECT_EQ(drops(*read(fight.reports[1])), (std::vector<std::pair<int32_t, int32_t>>{{11, 1701}, {13, 301}}));
  r.won = false;
  EXPECT_TRUE(drops(*read(build(r).reports[1])).empty()) << "a lost fight drops nothing";
}

// Each case breaks one rule, and the text must name that rule, so a refusal for some other reason
// does not pass. The limit of nine enemies is the number of places on the right side.
TEST_F(FightBuilderTest, RefusesWhatNoReportCanSay) {
  struct Case {
    const char* what;
    int32_t kind;
    int32_t stage;
    int32_t version;
    std::vector<std::vector<int32_t>> waves;
    const char* says;
  };
  const Case cases[] = {
      {"full war", 8, 0, 7, {{5001}}, "no report names"},
      {"kind 12", 12, 0, 7, {{5001}}, "no report names"},
      {"a stage id that is a kind's", 0, 9994, 7, {{5001}}, "no stage id"},
      {"version 1", 4, 0, 1, {{5001}}, "outside 2 to 7"},
      {"no wave", 4, 0, 7, {}, "without a wave"},
      {"an empty wave", 4, 0, 7, {{5001}, {}}, "not 1 to 9"},
      {"ten enemies", 4, 0, 7, {{5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5010}}, "not 1 to 9"},
      {"an unknown card", 4, 0, 7, {{5001, 4242}}, "enemy 4242"},
  };
  for (const auto& c : cases) {
    FightBuilder::Request r;
    r.kind = c.kind;
    r.stageId = c.stage;
    r.version = c.version;
    r.waves = c.waves;
    std::string problem;
    EXPECT_FALSE(FightBuilder::build(role, pack, r, problem)) << c.what;
    EXPECT_NE(problem.find(c.says), std::string::npos) << c.what << ": " << problem;
  }
  // This empties the formation of the fixture's role, so it has to come after the cases above:
  // from here on each request would be refused for the missing cards.
  for (auto& c : role.cards) c.formationPos = -1;
  FightBuilder::Request r;
  r.kind = 4;
  r.waves = {{5001}};
  std::string problem;
  EXPECT_FALSE(FightBuilder::build(role, pack, r, problem));
  EXPECT_NE(problem.find("no card in formation 0"), std::string::npos) << problem;
}

}  // namespace
}  // namespace devservertest
