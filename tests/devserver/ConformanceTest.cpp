// The dev server answers the client's requests of the town, the cards, the battles and the campaign as the
// client's handlers expect them: one table of requests in the order a new player sends them, each with the ids
// of its answers and the fields the client reads of them.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "DevServerFixture.h"
#include "battle/BattleRewardPacker.h"
#include "battle/BattleSceneModel.h"
#include "battle/report/BattleReportInfo.h"
#include "cards/CardLayoutModel.h"
#include "devserver/BurnBossWorld.h"
#include "devserver/CampWarWorld.h"
#include "devserver/CampaignFight.h"
#include "devserver/CrossWorld.h"
#include "devserver/EquipmentWorld.h"
#include "devserver/FullWarWorld.h"
#include "devserver/GoddessWorld.h"
#include "devserver/GrowthWorld.h"
#include "devserver/ItemWorld.h"
#include "devserver/PushEvents.h"
#include "devserver/PushQueue.h"
#include "devserver/QualifyWorld.h"
#include "devserver/SessionScript.h"
#include "devserver/WorldBossWorld.h"
#include "session/models/ModenManager.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"
#include "session/records/Attr.h"
#include "session/records/Player.h"

namespace devservertest {
namespace {

using devserver::Message;
using game::MsgKey;
using peer::Body;
using peer::Bytes;

// A wave's report as the client reads it.
struct Seen {
  bool won = false;
  // Taken from the report's head. In the stage tests below it is 2 for a wave of a fight without
  // losses and 1 once a card has fallen in that fight.
  int32_t resultLevel = 0;
  int32_t barrierId = 0;
  std::set<int32_t> left;      // the player's positions in the layout
  std::set<int32_t> leftDead;  // the player's positions in the death set
  // The HP comes from the layout, so it is what a card enters the wave with, not what the wave
  // leaves it.
  std::map<int32_t, int32_t> hp;
};

// The payload is decoded with the client's own report reader and scene model, so a wave counts as
// won exactly when the client would show it as won. The function returns a value and therefore
// uses EXPECT, not ASSERT, for a failed read.
Seen seen(const Message& m) {
  Seen s;
  auto report = std::make_shared<game::BattleReportInfo>();
  game::Order o(m.payload);
  EXPECT_TRUE(report->readFromProtocal(o));
  game::BattleSceneModel model;
  model.setBattleReport(report);
  s.won = !model.isFailed();
  s.resultLevel = report->reportHead->resultLevel;
  s.barrierId = report->reportHead->barrierId;
  // Positions 0 to 8 are the player's side of the layout. An empty place yields no record and is
  // left out of both the set and the HP map.
  for (int32_t pos = 0; pos < 9; ++pos)
    if (auto rec = report->battleLayoutInfo->at(pos)) {
      s.left.insert(pos);
      s.hp[pos] = static_cast<int32_t>(rec->card->Card_CurHP);
    }
  // The death set covers both sides of the battle, so positions from 9 on are dropped here;
  // without the filter fallen enemies would count as the player's dead.
  for (int32_t pos : report->pBattleReportContent->deathDic)
    if (pos < 9) s.leftDead.insert(pos);
  return s;
}

// The loot is read by the client's own packer, so the checks on boxes and rewards see what the
// client's loot window would see.
game::BattleRewardPacker lootOf(const Message& m) {
  game::BattleRewardPacker loot;
  game::Order o(m.payload);
  EXPECT_TRUE(loot.ReadData(o));
  return loot;
}

// The byte is read as signed, and an empty payload gives -999, a value no signed byte can hold. A
// missing answer can therefore never pass for an expected result.
int32_t i8Of(const Message& m) { return m.payload.empty() ? -999 : static_cast<int8_t>(m.payload[0]); }
// Reads the leading integer and ignores what follows it, so it also serves longer bodies whose
// first field is the one of interest.
int32_t i32Of(const Message& m) { return m.payload.size() < 4 ? -999 : game::Order(m.payload).readInt(); }

// Each test starts in the game as user 100009, created through the session with none of the
// new-role presets set. Tests that need another kind of role replace the session but keep the
// Accounts, so roles made earlier in the test remain stored.
class DevServerConformance : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    // The client's report reader looks for each left card in the player's formation: an empty one here.
    game::ModenManager::getInstance().provide<game::CardLayoutModel>(
        [] { return std::make_unique<game::CardLayoutModel>(); });
    // A user without a role gets only the switch of state; creating the actor is what enters the
    // game.
    ASSERT_EQ(ids(send(MsgKey::MsgId_Login_Login, loginBody("100009"))),
              std::vector<int32_t>{MsgKey::MsgId_Login_SwitchState});
    ASSERT_FALSE(send(MsgKey::MsgId_Login_CreateActor, createBody("新来的人")).empty());
    ASSERT_TRUE(session->inGame());
  }
  // Reads the fixture's own user 100009 from the store at each call. After enterAs the session
  // belongs to somebody else, and such tests need a reader of their own.
  devserver::Role role() { return *accounts.role("100009"); }
  // One request of a walk: what it is, its id and body, the ids of its answers in order and a check of them.
  struct Step {
    const char* what;
    int32_t id;
    // The body is a finished value, fixed when the table is built. A request that depends on what
    // an earlier step changed cannot use this type; two tests below declare a Step whose body is a
    // function for that reason or to the same pattern.
    Bytes body;
    // The whole list is compared, order included, so an additional message fails the step just as
    // a missing one does. An empty list means that the server must stay silent.
    std::vector<int32_t> answers;
    // May be left empty when the ids alone say enough.
    std::function<void(const std::vector<Message>&)> check;
  };
  // Sends each step's request in turn and checks its answers; the first wrong list of ids ends the walk.
  void walk(const std::vector<Step>& steps) {
    for (const auto& step : steps) {
      SCOPED_TRACE(std::string(step.what) + " (" + std::to_string(step.id) + ")");
      const auto out = send(step.id, step.body);
      // This ends the walk but not the test: an ASSERT only returns from the function it stands
      // in. Code after a walk still runs, which the tests that restore shared switches rely on.
      // The checks run after the ids have matched, so they may index the answers freely.
      ASSERT_EQ(ids(out), step.answers);
      if (step.check) step.check(out);
    }
  }
  // A new session entering the game as a new role of `accountName` (the veteran presets go by the account's name).
  devserver::Accounts::Session enterAs(const std::string& accountName, const std::string& roleName) {
    // The account name is turned into a user id here, and that id is what the login body carries.
    // The returned session lets a test find the role later.
    const auto account = accounts.login(accountName, std::string(40, 'a'));
    // The function returns a value, so it cannot use ASSERT. It records the failure and goes back
    // with an empty result; callers look at HasFailure when they go on to depend on the role.
    EXPECT_TRUE(account);
    if (!account) return {};
    // The new session replaces the fixture's, while Accounts stays the same. The clock stands
    // still at one moment, so results that depend on time are the same in each run.
    session = std::make_unique<devserver::GameSession>(accounts, pack, log, 3, [] { return 1700000000; });
    EXPECT_FALSE(send(MsgKey::MsgId_Login_Login, loginBody(account->userId)).empty());
    EXPECT_FALSE(send(MsgKey::MsgId_Login_CreateActor, createBody(roleName)).empty());
    return *account;
  }
  // Returns the first card with this id, or an empty card after recording the failure, so a wrong
  // id shows up as a named failure and not as a crash.
  devserver::OwnedCard card(int32_t cardId) {
    for (const auto& c : role().cards)
      if (c.cardId == cardId) return c;
    ADD_FAILURE() << "no card " << cardId;
    return {};
  }
  // 302: formation 0, the position, the card's guid, not a friend's card.
  static Bytes layout(int32_t pos, int32_t guid) { return Body().i8(0).i8(pos).i32(guid).i32(0).i8(0).bytes(); }
  // The player update carrying the role's fight power as its formation gives it.
  Message power() {
    // The expected message is built from the role as it is stored at this moment. It has to be
    // called after the request has been answered, or it would describe the old formation.
    const auto r = role();
    return devserver::script::playerUpdate(
        r, {{game::Attr::Player_FightPower, devserver::script::fightPowerOf(r, pack), {}}});
  }
  // 303 for the card standing at a position.
  Bytes revive(int32_t pos) {
    // The request names the card by its card id, not by its guid, together with the position, so
    // it is looked up from whoever stands there now.
    for (const auto& c : role().cards)
      if (c.formationPos == pos) return Body().i8(0).i32(c.cardId).i8(pos).bytes();
    ADD_FAILURE() << "no card at " << pos;
    return {};
  }
};

// A new role starts as the tutorial expects: its captain alone in formation 0, and outside it the two cards
// that the formation guide has it pick, one of them the card the guide places.
TEST_F(DevServerConformance, ANewRoleMeetsTheTutorialWithItsCaptainAlone) {
  std::map<int32_t, int32_t> team;  // card id -> position
  std::set<int32_t> waiting;
  for (const auto& c : role().cards) {
    if (c.cardId == 1801 || c.cardId == 1802) continue;  // fodder, never picked
    // A negative position means that the card is outside the formation; 0 is a real place and has
    // to count as inside.
    if (c.formationPos >= 0)
      team[c.cardId] = c.formationPos;
    else
      waiting.insert(c.cardId);
  }
  // The captain is at position 4 and nobody else is placed. The two waiting cards are the ones the
  // team request of the next test uses.
  EXPECT_EQ(team, (std::map<int32_t, int32_t>{{1101, 4}}));
  EXPECT_EQ(waiting, (std::set<int32_t>{1201, 10204}));

  // A role that skips the tutorial has the team the tutorial would have built.
  accounts.setNewRoleGuide("allDone");
  // The guide preset works on roles created after it is set, so a second user has to be created;
  // the fixture's role was made with the tutorial still ahead of it.
  session = std::make_unique<devserver::GameSession>(accounts, pack, log, 2, [] { return 1700000000; });
  send(MsgKey::MsgId_Login_Login, loginBody("100010"));
  ASSERT_FALSE(send(MsgKey::MsgId_Login_CreateActor, createBody("老玩家们")).empty());
  int inTeam = 0;
  const auto veteran = *accounts.role("100010");
  // Each comparison adds 0 or 1, so the sum is the number of cards that stand in the formation.
  for (const auto& c : veteran.cards) inTeam += c.formationPos >= 0;
  EXPECT_EQ(inTeam, 3);
}

// Every request of the road in the client's order, and what answers it.
TEST_F(DevServerConformance, EveryRequestOfTheRoadIsAnsweredAsTheClientReadsIt) {
  using Check = std::function<void(const std::vector<Message>&)>;
  // This type hides the fixture's Step. Its body is a function called just before sending, because
  // guids, the fallen position and the emptied stamina are known or made only while the steps run.
  struct Step {
    const char* what;
    int32_t id;
    std::function<Bytes()> body;
    std::vector<int32_t> answers;
    Check check;
  };
  // Returns a function and not bytes, to fit the lazily built bodies; the stage id is copied into
  // it, since the parameter is gone by the time the step runs.
  const auto stage = [](int32_t id) { return [id] { return Body().i32(id).i32(1).bytes(); }; };
  const auto floor = [](int32_t id) { return [id] { return Body().i32(id).i32(4).bytes(); }; };
  const auto none = [] { return Bytes{}; };
  const int32_t R = MsgKey::MsgId_Battle_BattleReport, U = MsgKey::MsgId_Entity_UpdateEntity,
                F = MsgKey::MsgId_Battle_BattleFailed, L = MsgKey::MsgId_Battle_UpdateLootInfo,
                I = MsgKey::MsgId_Battle_BarrierInfo;
  const std::vector<int32_t> won = {U, U, I, I, I, I, L};  // gold and experience, progress, the four lists, loot
  // Reads the failure's code from the first answer, so it fits the steps whose only answer is the
  // failure message.
  const auto refused = [](const std::vector<Message>& out) { EXPECT_EQ(i32Of(out[0]), -1) << "a retry-free code"; };
  // The report is the last answer both when the first wave is charged, where a player update
  // precedes it, and when a later wave comes alone. Taking the last message serves both.
  const auto wave = [](bool win, int32_t level) {
    return [win, level](const std::vector<Message>& out) {
      const Seen s = seen(out.back());
      EXPECT_EQ(s.won, win);
      EXPECT_EQ(s.resultLevel, level);
    };
  };
  // Written by the check of that wave and read by the bodies and checks of later steps, which is
  // why they capture it by reference. Until then it is -1, a place where no figure can stand.
  int32_t fallen = -1;  // the position of the card that falls in stage 10002's second wave
  // Measured before the walk, while the captain is alone, to compare with the team of three later.
  const int32_t captainPower = devserver::script::fightPowerOf(role(), pack);

  const std::vector<Step> steps = {
      // The town and the tutorial's progress.
      {"guide progress",
       MsgKey::MsgId_Entity_SetGuide,
       [] {
         // The guide's progress is sent as a text, so the number 1 goes out as the string "1".
         Body b;
         return text(b, "1").bytes();
       },
       {U},
       {}},
      {"help-battle withdrawn",
       MsgKey::MsgId_Formation_SetAssist,
       [] { return Body().i32(0).i32(0).bytes(); },
       {MsgKey::MsgId_Formation_SetAssistResponse},
       [](const auto& out) { EXPECT_EQ(i8Of(out[0]), 1); }},
      {"help-battle friend refused",
       MsgKey::MsgId_Formation_SetAssist,
       [] { return Body().i32(7).i32(1).bytes(); },
       {MsgKey::MsgId_Formation_SetAssistResponse},
       [](const auto& out) { EXPECT_EQ(i8Of(out[0]), 0); }},
      // Guide 1's fight: three waves, each asked with 141 and ended with 142.
      {"first wave", MsgKey::MsgId_Battle_BattleBarrier, stage(10001), {U, R}, wave(true, 2)},
      {"a 141 while the wave plays", MsgKey::MsgId_Battle_BattleBarrier, stage(10001), {F}, refused},
      {"first wave ends", MsgKey::MsgId_Battle_BattleFinished, none, {}, {}},
      {"second wave", MsgKey::MsgId_Battle_BattleBarrier, stage(10001), {R}, wave(true, 2)},
      {"second wave ends", MsgKey::MsgId_Battle_BattleFinished, none, {}, {}},
      {"third wave", MsgKey::MsgId_Battle_BattleBarrier, stage(10001), {R}, wave(true, 2)},
      {"the fight ends", MsgKey::MsgId_Battle_BattleFinished, none, won,
       [this](const auto& out) {
         auto loot = lootOf(out.back());
         EXPECT_TRUE(loot.hasReward());
         for (int32_t box : *loot.boxList) EXPECT_GT(box, 0) << "every box holds a row";
         // Three waves were asked for, yet only 6 stamina are gone: the first 141 paid for all of
         // them.
         EXPECT_EQ(role().stamina, pack.stamina - 6) << "charged once";
         EXPECT_EQ(role().perfectWins.substr(1, 1), "1");
       }},
      {"a 142 with no fight", MsgKey::MsgId_Battle_BattleFinished, none, {}, {}},
      // Guide 2: the team of three, then card 10204 to position 1.
      {"team",
       MsgKey::MsgId_Formation_SetMemberList,
       [this] {
         // After the formation number come five places, each a guid in two integers. Three are
         // filled with cards and the four zeros at the end are the two empty places.
         Body b;
         b.i8(0);
         for (int32_t id : {1101, 1201, 10204}) b.i32(card(id).guid).i32(0);
         return b.i32(0).i32(0).i32(0).i32(0).bytes();
       },
       {U, MsgKey::MsgId_Formation_Update, U, U},
       [&](const auto& out) {
         // The order of the steps matters: captainPower was taken with one card placed, and by now
         // the request has put three into the formation.
         EXPECT_GT(devserver::script::fightPowerOf(role(), pack), captainPower) << "three cards outweigh one";
         EXPECT_EQ(out.front().payload, power().payload) << "the player's fight power follows the team";
       }},
      {"10204 to position 1",
       MsgKey::MsgId_Formation_SetLayout,
       [this] { return layout(1, card(10204).guid); },
       {U, MsgKey::MsgId_Formation_Update},
       [this](const auto& out) {
         // The card moved and the power update still comes first, so the client can refresh the
         // figure before it redraws the formation.
         EXPECT_EQ(card(10204).formationPos, 1);
         EXPECT_EQ(out.front().payload, power().payload);
       }},
      // A stage whose second wave costs the team a card: the rest before the third offers its revive.
      {"first wave", MsgKey::MsgId_Battle_BattleBarrier, stage(10002), {U, R}, wave(true, 2)},
      {"first wave ends", MsgKey::MsgId_Battle_BattleFinished, none, {}, {}},
      {"second wave, a card falls",
       MsgKey::MsgId_Battle_BattleBarrier,
       stage(10002),
       {R},
       [&](const auto& out) {
         const Seen s = seen(out.back());
         EXPECT_TRUE(s.won);
         EXPECT_EQ(s.resultLevel, 1);
         // This has to be fatal for the check, because the next line takes the first element of
         // the set, which an empty set does not have.
         ASSERT_EQ(s.leftDead.size(), 1u) << "one death on the winning side";
         fallen = *s.leftDead.begin();
         // The fallen card is still in this wave's layout, since it entered the wave alive; it
         // shows as dead only in the death set.
         EXPECT_EQ(s.left.size(), 3u);
       }},
      {"a revive while the wave plays",
       MsgKey::MsgId_Formation_Relive,
       [&] { return revive(fallen); },
       {MsgKey::MsgId_Formation_ReliveResponse},
       [](const auto& out) { EXPECT_TRUE(out[0].payload.empty()); }},
      {"second wave ends", MsgKey::MsgId_Battle_BattleFinished, none, {}, {}},
      {"revive for gold",
       MsgKey::MsgId_Formation_Relive,
       [&] { return revive(fallen); },
       {U, MsgKey::MsgId_Formation_ReliveResponse},
       [&](const auto& out) {
         // The answer carries the position that stands up again. A refused revive has an empty
         // payload instead, which the steps before and after this one check.
         EXPECT_EQ(i8Of(out[1]), fallen);
         // The role began with 10000 gold and the first stage's win added 100. The 1 handed to
         // reviveGold is the role's level, and the price is read from the pack's data.
         EXPECT_EQ(role().gold, 10000 + 100 - devserver::campaignfight::reviveGold(pack.root, 1));
       }},
      {"a second revive of the same card",
       MsgKey::MsgId_Formation_Relive,
       [&] { return revive(fallen); },
       {MsgKey::MsgId_Formation_ReliveResponse},
       [](const auto& out) { EXPECT_TRUE(out[0].payload.empty()); }},
      {"a figure dragged between waves",
       MsgKey::MsgId_Formation_SetLayout,
       [this] { return layout(7, card(1201).guid); },
       {U, MsgKey::MsgId_Formation_Update},
       {}},
      {"third wave",
       MsgKey::MsgId_Battle_BattleBarrier,
       stage(10002),
       {R},
       [&](const auto& out) {
         const Seen s = seen(out.back());
         EXPECT_TRUE(s.won);
         // The level stays at 1 although nobody falls in this wave and the dead card is back: it
         // describes the whole fight, not the single wave.
         EXPECT_EQ(s.resultLevel, 1) << "a card fell in this fight";
         EXPECT_EQ(s.left.count(7), 1u) << "the dragged card fights from its new place";
         EXPECT_EQ(s.left.size(), 3u) << "the revived card is back";
         EXPECT_TRUE(s.leftDead.empty());
         for (const auto& c : role().cards) {
           // Only the revived card's HP is compared with its maximum. The other cards may carry
           // wounds over from the earlier waves.
           if (c.formationPos != fallen) continue;
           EXPECT_EQ(s.hp.at(fallen), pack.card(c.cardId)->maxHp) << "revived whole";
         }
       }},
      {"the fight ends", MsgKey::MsgId_Battle_BattleFinished, none, won,
       [this](const auto&) {
         // The two stages were won one after the other, so the progress is now 2. The win counts
         // for the progress even though it is not a perfect one.
         EXPECT_EQ(role().barrier, 2);
         EXPECT_NE(role().perfectWins.substr(2, 1), "1") << "a card fell: no perfect win";
       }},
      // The first elite stage's guardian is too strong for a starting team.
      {"elite first wave", MsgKey::MsgId_Battle_BattleBarrier, stage(10101), {U, R}, wave(true, 2)},
      {"ends", MsgKey::MsgId_Battle_BattleFinished, none, {}, {}},
      {"elite second wave", MsgKey::MsgId_Battle_BattleBarrier, stage(10101), {R}, wave(true, 2)},
      {"ends", MsgKey::MsgId_Battle_BattleFinished, none, {}, {}},
      {"elite third wave, lost",
       MsgKey::MsgId_Battle_BattleBarrier,
       stage(10101),
       {R},
       [](const auto& out) {
         const Seen s = seen(out.back());
         EXPECT_FALSE(s.won);
         // Both sets are compared whole: every position that entered the wave must also be in the
         // death set.
         EXPECT_EQ(s.leftDead, s.left) << "the whole team falls";
       }},
      {"no revive after a lost wave",
       MsgKey::MsgId_Formation_Relive,
       [] { return Body().i8(0).i32(1101).i8(4).bytes(); },
       {MsgKey::MsgId_Formation_ReliveResponse},
       [](const auto& out) { EXPECT_TRUE(out[0].payload.empty()); }},
      {"the lost fight ends",
       MsgKey::MsgId_Battle_BattleFinished,
       none,
       {L},
       [this](const auto& out) {
         // A lost fight still ends with a loot message, as the client waits for it, but the
         // message is empty and neither gold nor progress updates come with it.
         EXPECT_FALSE(lootOf(out.back()).hasReward()) << "no box after a loss";
         EXPECT_EQ(role().eliteBarrier, 0);
         // The elite stage's 10 are gone despite the loss. Together with the 6 of each of the two
         // normal stages the role has spent 22.
         EXPECT_EQ(role().stamina, pack.stamina - 6 - 6 - 10);
       }},
      {"no next wave after the loss", MsgKey::MsgId_Battle_BattleFinished, none, {}, {}},
      // A stage without the stamina is refused until a purchase.
      {"no stamina",
       MsgKey::MsgId_Battle_BattleBarrier,
       [this] {
         // This body has a side effect on purpose: it empties the stored stamina right before the
         // request goes out. Built together with the table it would have emptied the role before
         // the first fight.
         auto r = role();
         r.stamina = 0;
         accounts.update(r);
         return Body().i32(10003).i32(1).bytes();
       },
       {F},
       refused},
      {"stamina bought", MsgKey::MsgId_Shop_BuyStamina, [] { return Body().i32(1).bytes(); }, {U}, {}},
      {"then fought", MsgKey::MsgId_Battle_BattleBarrier, stage(10003), {U, R}, wave(true, 2)},
      // A tower floor: three waves, each asked with 161 and ended with 162; the climb gives the stage up.
      {"floor 1, first wave",
       MsgKey::MsgId_Battle_BattleTower,
       floor(1),
       {R},
       [](const auto& out) { EXPECT_EQ(seen(out.back()).barrierId, 9998); }},
      {"a 161 while the wave plays", MsgKey::MsgId_Battle_BattleTower, floor(1), {F}, refused},
      {"ends", MsgKey::MsgId_Battle_BattleTowerFinished, none, {}, {}},
      {"floor 1, second wave", MsgKey::MsgId_Battle_BattleTower, floor(1), {R}, {}},
      {"ends", MsgKey::MsgId_Battle_BattleTowerFinished, none, {}, {}},
      {"floor 1, third wave", MsgKey::MsgId_Battle_BattleTower, floor(1), {R}, {}},
      {"the floor ends",
       MsgKey::MsgId_Battle_BattleTowerFinished,
       none,
       {MsgKey::MsgId_Battle_TowerInfo, L},
       [this](const auto& out) {
         // The boxes are checked here as after a stage, but a tower floor has answers of its own:
         // the tower's progress and the loot, with no stage lists.
         auto loot = lootOf(out.back());
         for (int32_t box : *loot.boxList) EXPECT_GT(box, 0) << "every box holds a row";
         // Index 0 of the array is the total and index 1 the first layer, so the cleared floor
         // shows up in the first layer.
         EXPECT_EQ(role().trialTower[1], 1);
       }},
      {"floor 1 again, cleared", MsgKey::MsgId_Battle_BattleTower, floor(1), {F}, refused},
      {"a 162 with no fight", MsgKey::MsgId_Battle_BattleTowerFinished, none, {}, {}},
      {"floor 2", MsgKey::MsgId_Battle_BattleTower, floor(2), {R}, {}},
      // The card skill screen: a captain re-roll and its learning, a feeding test and feeding refused (nothing
      // fed), a breakthrough without books.
      {"captain re-roll",
       MsgKey::MsgId_Card_RefreshSkill,
       [this] { return Body().i32(0).i32(card(1101).guid).i32(0).bytes(); },
       {MsgKey::MsgId_Card_RefreshResponse},
       {}},
      {"captain learnt",
       MsgKey::MsgId_Card_Study,
       [this] { return Body().i32(0).i32(card(1101).guid).i32(0).bytes(); },
       {U, U},
       {}},
      {"feeding test of nothing",
       MsgKey::MsgId_Skill_DevourTest,
       [this] { return Body().i32(card(1101).guid).i32(0).i32(0).bytes(); },
       {MsgKey::MsgId_Skill_DevourResponseTest},
       [](const auto& out) { EXPECT_EQ(i8Of(out[0]), 0); }},
      {"feeding the card to itself",
       MsgKey::MsgId_Skill_Devour,
       [this] {
         // The list of cards to feed holds one guid, the target's own. The server has to answer
         // and refuse, not eat the card it is raising.
         const int32_t g = card(1101).guid;
         return Body().i32(g).i32(0).i32(1).i32(g).i32(0).bytes();
       },
       {MsgKey::MsgId_Skill_DevourResponse},
       {}},
      {"breakthrough without books",
       MsgKey::MsgId_Skill_LevelUp,
       [this] { return Body().i32(card(1101).guid).i32(0).bytes(); },
       {MsgKey::MsgId_Skill_LevelUp},
       {}},
  };
  // The loop repeats the fixture's walk for the local Step type; the body is built here, after the
  // earlier steps have done their work. The ASSERT stands in the test itself, so a wrong id list
  // ends the whole test.
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.what) + " (" + std::to_string(step.id) + ")");
    const auto out = send(step.id, step.body());
    ASSERT_EQ(ids(out), step.answers);
    if (step.check) step.check(out);
  }
}

// The strengthening tabs' requests as a veteran sends them on the road, and what answers each.
TEST_F(DevServerConformance, TheStrengtheningTabsRequestsAreAnswered) {
  const auto account = std::make_optional(enterAs("vet30", "老兵三十"));
  ASSERT_FALSE(HasFailure());
  // The veteran is another user than the fixture's, so role() and card() would look at the wrong
  // one. The role is read anew at each call to see what the last request changed.
  const auto vet = [&] { return *accounts.role(account->userId); };
  const auto guidOf = [&](int32_t cardId) {
    for (const auto& c : vet().cards)
      if (c.cardId == cardId) return c.guid;
    ADD_FAILURE() << "no card " << cardId;
    return 0;
  };
  const int32_t U = MsgKey::MsgId_Entity_UpdateEntity, B = MsgKey::MsgId_Item_Update;
  // The guids are taken before the first request. The requests change the card ids while the guid
  // stays, so a later search for 2105 would find nothing.
  const int32_t changed = guidOf(2105), cast = guidOf(2121), sCast = guidOf(2124), rush = guidOf(1107);
  // The result is the leading integer of the last answer; the updates of the bag, the card and the
  // player come before it.
  const auto result = [](int32_t want) {
    return [want](const std::vector<Message>& out) { EXPECT_EQ(i32Of(out.back()), want); };
  };
  // The fixture's Step with ready bodies is enough here, as the guids were collected above and do
  // not change.
  const std::vector<Step> steps = {
      {"change",
       MsgKey::MsgId_Card_Change,
       Body().i32(changed).i32(0).bytes(),
       {U, U, MsgKey::MsgId_Card_Change},
       [&](const auto& out) {
         // A successful change reports 1 and then the id of the card it has become.
         game::Order o(out.back().payload);
         EXPECT_EQ(o.readInt(), 1);
         EXPECT_EQ(o.readInt(), 10104);
       }},
      {"cast T",
       MsgKey::MsgId_Card_Evolve,
       Body().i32(cast).i32(0).i32(1).i32(0).bytes(),
       {B, U, U, MsgKey::MsgId_Card_Evolve},
       result(1)},
      {"cast S",
       MsgKey::MsgId_Card_Evolve,
       Body().i32(sCast).i32(0).i32(2).i32(0).bytes(),
       {U, U, MsgKey::MsgId_Card_Evolve},
       result(1)},
      {"cast S again, no target",
       MsgKey::MsgId_Card_Evolve,
       Body().i32(sCast).i32(0).i32(2).i32(0).bytes(),
       {MsgKey::MsgId_Card_Evolve},
       result(0)},
      {"protected breakthrough",
       MsgKey::MsgId_Rush_Interactive,
       Body().i32(rush).i32(0).i8(1).bytes(),
       {B, U, U, MsgKey::MsgId_Rush_Interactive},
       [](const auto& out) { EXPECT_EQ(i8Of(out.back()), 1); }},
  };
  walk(steps);
  // Searches by guid, the one thing that survives the change of a card. An unknown guid gives an
  // empty card, whose id then fails the comparison below.
  const auto held = [&](int32_t guid) {
    for (const auto& c : vet().cards)
      if (c.guid == guid) return c;
    return devserver::OwnedCard{};
  };
  EXPECT_EQ(held(changed).cardId, 10104);
  EXPECT_EQ(held(cast).cardId, 2122);
  EXPECT_EQ(held(sCast).cardId, 2125);
  // The three id checks and this level are read from the store after the walk, so they prove that
  // the results were saved and not only announced.
  EXPECT_EQ(held(rush).rushLevel, 4);
}

// A level-45 role: the goddesses after the game entry, then every goddess request and what answers it, the result
// first and then what changed.
TEST_F(DevServerConformance, EveryGoddessRequestIsAnsweredAsTheClientReadsIt) {
  accounts.setNewRoleLevel(45);
  // The level preset affects new roles only, so another user enters through a new session.
  session = std::make_unique<devserver::GameSession>(accounts, pack, log, 3, [] { return 1700000000; });
  send(MsgKey::MsgId_Login_Login, loginBody("100045"));
  auto entry = ids(send(MsgKey::MsgId_Login_CreateActor, createBody("女神之友")));
  // Fatal because the next line steps back four messages from the end, which a shorter entry would
  // not allow.
  ASSERT_GE(entry.size(), 4u);
  EXPECT_EQ(std::vector<int32_t>(entry.end() - 4, entry.end()),
            (std::vector<int32_t>{MsgKey::MsgId_Goddess_UpdateActSkillId, MsgKey::MsgId_Goddess_UpdateAll,
                                  MsgKey::MsgId_Goddess_UpdateGoddessBuff, MsgKey::MsgId_Goddess_UpdateGoddessEnergy}));
  // Each call returns a fresh copy of the list, so the checks below see the state after the latest
  // request.
  const auto gods = [this] { return accounts.role("100045")->goddesses; };
  ASSERT_EQ(gods().size(), 3u);
  const int32_t first = gods()[0].card.guid, second = gods()[1].card.guid, third = gods()[2].card.guid;
  // A guid goes out as two integers, the second one 0. The Body itself is returned, so a request
  // can append a skill or an amount to it.
  const auto guid = [](int32_t g) { return Body().i32(g).i32(0); };
  const auto ok = [](const std::vector<Message>& out) { EXPECT_EQ(i8Of(out[0]), 1); };
  const auto no = [](const std::vector<Message>& out) { EXPECT_EQ(i8Of(out[0]), 0); };
  // In the steps below 3 is a goddess in battle and 1 one that has been withdrawn from it. Sending
  // the second into battle must therefore also take the first from 3 to 1.
  const auto lockOf = [&](size_t i) { return gods()[i].card.lock; };
  const int32_t U = MsgKey::MsgId_Goddess_UpdateAttr;
  // The new order is the old one with two places exchanged, so it consists of the same buffs. That
  // is what separates it from the refused list below.
  std::array<int32_t, 10> moved = gods()[0].halo;
  std::swap(moved[1], moved[5]);
  Body save = guid(first);
  for (int32_t v : moved) save.i32(v);
  Body bad = guid(first).i32(moved[0]);
  // One buff is kept and the other nine are all 40001, so the list has the right length but is no
  // rearrangement of the goddess's own ten buffs.
  for (int i = 0; i < 9; ++i) bad.i32(40001);
  const std::vector<Step> steps = {
      {"the six scores",
       MsgKey::MsgId_Goddess_GetScore,
       Body().i8(7).bytes(),
       {829},
       [](const auto& out) {
         // One byte for the kind and six scores of four bytes each make 25; a single score makes 1
         // + 4 = 5. The size tells the two forms apart.
         EXPECT_EQ(out[0].payload.size(), 25u);
         EXPECT_EQ(i8Of(out[0]), 7);
       }},
      {"one score",
       MsgKey::MsgId_Goddess_GetScore,
       Body().i8(3).bytes(),
       {829},
       [](const auto& out) { EXPECT_EQ(out[0].payload.size(), 5u); }},
      {"a full-level condition not met",
       MsgKey::MsgId_Goddess_GetLock,
       guid(third).bytes(),
       {830},
       [](const auto& out) { EXPECT_EQ(out[0].payload, Body().i16(0).bytes()); }},
      {"no full-level condition",
       MsgKey::MsgId_Goddess_GetLock,
       guid(first).bytes(),
       {830},
       [](const auto& out) { EXPECT_EQ(out[0].payload, Body().i16(2).bytes()); }},
      {"activation refused by the scores", MsgKey::MsgId_Goddess_Active, guid(third).bytes(), {824}, no},
      {"an unknown goddess", MsgKey::MsgId_Goddess_Active, guid(5).bytes(), {824}, no},
      {"the second to battle",
       MsgKey::MsgId_Goddess_Open,
       guid(second).bytes(),
       {825, U, U},
       [&](const auto& out) {
         ok(out);
         EXPECT_EQ(lockOf(0), 1u) << "the first withdrawn";
         // Both goddesses changed, which is why two attribute updates follow the result: one for
         // the withdrawn goddess and one for the new one.
         EXPECT_EQ(lockOf(1), 3u);
       }},
      {"a locked goddess to battle", MsgKey::MsgId_Goddess_Open, guid(third).bytes(), {825}, no},
      {"the second withdrawn",
       MsgKey::MsgId_Goddess_CloseBattle,
       guid(second).bytes(),
       {831, U},
       [&](const auto& out) {
         ok(out);
         EXPECT_EQ(lockOf(1), 1u);
       }},
      {"withdrawn again", MsgKey::MsgId_Goddess_CloseBattle, guid(second).bytes(), {831}, no},
      {"two spar",
       MsgKey::MsgId_Goddess_Upgrade,
       guid(second).i32(2).bytes(),
       {835, U, MsgKey::MsgId_Item_Update},
       [&](const auto& out) {
         ok(out);
         EXPECT_EQ(gods()[1].card.level, 4);
         // The level and the remaining experience are checked together, so that losing the rest
         // after a level-up would be noticed.
         EXPECT_EQ(gods()[1].card.exp, 20);
       }},
      {"more spar than held", MsgKey::MsgId_Goddess_Upgrade, guid(second).i32(999).bytes(), {835}, no},
      {"her own skill",
       MsgKey::MsgId_Goddess_FittleSkill,
       guid(second).i32(302).bytes(),
       {838, MsgKey::MsgId_Goddess_UpdateActSkillId},
       [](const auto& out) {
         EXPECT_EQ(i8Of(out[0]), 1);
         // The skill change is confirmed by the result first and by the active-skill message
         // second; its leading 0 is the form the choice window listens for.
         EXPECT_EQ(out[1].payload[0], 0) << "announced, so the choice window hears it";
       }},
      {"a lit star's skill",
       MsgKey::MsgId_Goddess_FittleSkill,
       guid(second).i32(401).bytes(),
       {838, MsgKey::MsgId_Goddess_UpdateActSkillId},
       ok},
      {"a skill not hers", MsgKey::MsgId_Goddess_FittleSkill, guid(second).i32(999).bytes(), {838}, no},
      {"a halo moved",
       MsgKey::MsgId_Goddess_SaveBuff,
       save.bytes(),
       {833, MsgKey::MsgId_Goddess_UpdateGoddessBuff},
       [&](const auto& out) {
         ok(out);
         // The stored order must be exactly the sent one. The refused list in the next step leaves
         // it as it is.
         EXPECT_EQ(gods()[0].halo, moved);
       }},
      {"a halo of other buffs", MsgKey::MsgId_Goddess_SaveBuff, bad.bytes(), {833}, no},
  };
  walk(steps);
}

// The workshop's requests as a veteran sends them on the road, each answered with what the client reads: new
// output records at place 1 and the bag, the technicians' five states after every make (each calls the next
// technician, who leaves after its own make), and per item a result and its box cell.
TEST_F(DevServerConformance, TheWorkshopsRequestsAreAnswered) {
  // The account is held in an optional so that the lambdas and checks can use it like the other
  // veteran tests do; the role's preset goes by the name "vetsmith".
  const auto account = std::make_optional(enterAs("vetsmith", "老铁匠"));
  ASSERT_FALSE(HasFailure());
  const int32_t S = MsgKey::MsgId_EquipSync, B = MsgKey::MsgId_Item_Update, T = MsgKey::MsgId_TechStatus,
                U = MsgKey::MsgId_Entity_UpdateEntity, G = MsgKey::MsgId_EquipGet, L = MsgKey::MsgId_EquipSell,
                D = MsgKey::MsgId_EquipDecompose, M = MsgKey::MsgId_EquipCreateNew;
  // A sync list of records all at place 1.
  const auto made = [](const std::vector<Message>& out) {
    // The body is a count of four bytes followed by records of 33 bytes, with the place at byte 22
    // of a record. For the second record that is 4 + 33 + 22 = 59.
    game::Order o(out.front().payload);
    const uint32_t n = o.readUnsignedInt();
    ASSERT_GE(n, 1u);
    // The size check protects the loop: without it a short body would be read past its end.
    ASSERT_EQ(out.front().payload.size(), 4 + 33 * n);
    for (uint32_t i = 0; i < n; ++i) EXPECT_EQ(out.front().payload[4 + 33 * i + 22], 1) << "record " << i;
  };
  const auto states = [](std::vector<int32_t> want) {
    return [want](const std::vector<Message>& out) {
      // The states are the last message of each answer, one signed byte for each of the five
      // technicians.
      ASSERT_EQ(out.back().payload.size(), 5u);
      for (size_t i = 0; i < 5; ++i) EXPECT_EQ(static_cast<int8_t>(out.back().payload[i]), want[i]) << i;
    };
  };
  // New records, then the states they leave.
  const auto madeThen = [&](std::vector<int32_t> want) {
    // The shared record check is captured by reference and outlives the table, while the expected
    // states are moved in. The records are read from the first answer and the states from the
    // last.
    return [&made, check = states(std::move(want))](const std::vector<Message>& out) {
      made(out);
      check(out);
    };
  };
  // Each per-item answer: the item's guid, then result 1 (and for a pick-up a box cell of its own).
  const auto itemByItem = [](int32_t id) {
    return [id](const std::vector<Message>& out) {
      // Collects the box cells of one pick-up. A cell given out twice makes the insertion fail, so
      // two items can never land on the same place unnoticed.
      std::set<int32_t> cells;
      for (const auto& m : out) {
        // The player update that closes a sale or a decomposition has another form and is passed
        // over; its presence is already proved by the list of ids.
        if (m.id != id) continue;
        game::Order o(m.payload);
        o.readUnsignedInt();
        EXPECT_EQ(o.readByte(), 1);
        if (id == MsgKey::MsgId_EquipGet) {
          EXPECT_TRUE(cells.insert(o.readByte()).second);
        }
      }
    };
  };
  // The states follow from step to step. Technician 1 makes and calls 2; number 4 is summoned for
  // a price. The one-key make then uses 1, 2 and 4: the latter two leave and call 3 and 5, which
  // gives 1, 0, 1, 0, 1.
  const std::vector<Step> steps = {
      {"technician 1 makes", M, Body().i32(1).i8(0).bytes(), {S, B, T}, madeThen({1, 1, 0, 0, 0})},
      {"technician 4 summoned", T, {}, {U, T}, states({1, 1, 0, 1, 0})},
      {"one-key make", M, Body().i32(0).i8(1).bytes(), {S, B, T}, madeThen({1, 0, 1, 0, 1})},
      {"one-key sale", L, Body().i32(0).i8(1).bytes(), {L, U}, itemByItem(L)},
      {"one-key decomposition", D, Body().i32(0).i8(2).bytes(), {D, D, D, D, U}, itemByItem(D)},
      {"one-key pick-up", G, Body().i32(0).i8(1).bytes(), {G, G}, itemByItem(G)},
  };
  walk(steps);
}

// The skill level-up tab's requests as a skill veteran sends them: its drop heroes wait outside the formation,
// so a feeding test passes, the feeding takes them and raises the skill, and the breakthrough takes the books and
// gold of the card's colour.
TEST_F(DevServerConformance, TheSkillLevelUpRequestsAreAnswered) {
  const auto account = std::make_optional(enterAs("vets43", "老兵技能"));
  ASSERT_FALSE(HasFailure());
  const auto vet = [&] { return *accounts.role(account->userId); };
  // The ids looked up here are the cards to be raised; a missing one is recorded as a failure and
  // gives the guid 0.
  const auto guidOf = [&](int32_t cardId) {
    for (const auto& c : vet().cards)
      if (c.cardId == cardId) return c.guid;
    ADD_FAILURE() << "no card " << cardId;
    return 0;
  };
  // Tells whether a guid is still owned, which is how the feeding is shown to have consumed
  // exactly its cards.
  const auto held = [&](int32_t guid) {
    for (const auto& c : vet().cards)
      if (c.guid == guid) return true;
    return false;
  };
  const auto booksHeld = [&](int32_t book) {
    for (const auto& [id, n] : vet().items)
      if (id == book) return n;
    return 0;
  };
  std::vector<int32_t> heroes, fielded;
  for (const auto& c : vet().cards) {
    // Three card ids stand for all the drop heroes. The same id can occur more than once, so guids
    // are collected instead of one lookup for each id.
    if (c.cardId == 1204 || c.cardId == 1209 || c.cardId == 1207) heroes.push_back(c.guid);
    // The cards in the formation serve as a counterexample: a feeding that names one of them has
    // to be refused.
    if (c.formationPos >= 0) fielded.push_back(c.guid);
  }
  // Compares with the preset's own list. If the veteran received other heroes, the sum of
  // experience expected below would be wrong.
  ASSERT_EQ(heroes.size(), std::size(devserver::growthworld::kVeteranDropHeroes));
  ASSERT_FALSE(fielded.empty());
  const int32_t green = guidOf(2103), blue = guidOf(2105);
  const auto fed = [](int32_t target, const std::vector<int32_t>& list) {
    // The form is the target's guid, the number of cards, then their guids. Each guid takes two
    // integers, so three cards make 2 + 1 + 6 = 9 integers.
    Body b;
    b.i32(target).i32(0).i32(static_cast<int32_t>(list.size()));
    for (int32_t g : list) b.i32(g).i32(0);
    return b.bytes();
  };
  // A card's 188 as the client reads it: the card's guid, then its skill level and skill exp, the last two slots.
  struct SkillSeen {
    int32_t guid = 0, level = 0, exp = 0;
  };
  // The guid is read behind the four leading bytes, and the skill values are read from the end, so
  // the fields between them do not matter here. A body below 16 bytes returns zeros, which then
  // fail the comparison of the guid.
  const auto skillOf = [](const Message& m) {
    SkillSeen s;
    EXPECT_EQ(m.id, MsgKey::MsgId_Entity_UpdateEntity);
    if (m.payload.size() < 16) return s;
    s.guid = game::Order(Bytes(m.payload.begin() + 4, m.payload.end())).readInt();
    game::Order tail(Bytes(m.payload.end() - 8, m.payload.end()));
    s.level = tail.readInt();
    s.exp = tail.readInt();
    return s;
  };
  // The green skill's level for its exp within the first tier, the tenth level its end.
  const auto greenLevel = [](int32_t exp) {
    // Each entry is the experience at which a level begins, so index 4 is the start of level 5.
    // For 100 the loop passes 10, 30, 60 and 100 and stops before 150, which gives level 5. The
    // bound of 10 also keeps the index inside the table.
    static constexpr int32_t kStarts[] = {0, 10, 30, 60, 100, 150, 210, 280, 360, 450};
    int32_t level = 1;
    while (level < 10 && exp >= kStarts[level]) ++level;
    return level;
  };
  const int32_t U = MsgKey::MsgId_Entity_UpdateEntity, D = MsgKey::MsgId_Card_DestroyCards,
                B = MsgKey::MsgId_Item_Update, T = MsgKey::MsgId_Skill_DevourResponseTest,
                L = MsgKey::MsgId_Skill_LevelUp;
  // Both are filled by the checks of earlier steps and read by later ones, so the order of the
  // steps below must not change.
  SkillSeen before, after;  // the green card's skill before and after its feeding
  // Taken before any request; the checks further down subtract the costs from these values.
  const int32_t goldBefore = vet().gold, fromBooks = booksHeld(20502), fromBlueBooks = booksHeld(20503);
  // The local type again has a body built at sending time and hides the fixture's, so this test
  // runs a loop of its own at the end.
  struct Step {
    const char* what;
    int32_t id;
    std::function<Bytes()> body;
    std::vector<int32_t> answers;
    std::function<void(const std::vector<Message>&)> check;
  };
  const std::vector<Step> steps = {
      {"the green card's captain re-roll",
       MsgKey::MsgId_Card_RefreshSkill,
       [&] { return Body().i32(0).i32(green).i32(0).bytes(); },
       {MsgKey::MsgId_Card_RefreshResponse},
       {}},
      {"learnt, its skill as it stands",
       MsgKey::MsgId_Card_Study,
       [&] { return Body().i32(0).i32(green).i32(0).bytes(); },
       {U, U},
       [&](const auto& out) {
         // Learning shows the card's skill without changing what the feeding adds to, so it serves
         // as the starting point for the sums.
         before = skillOf(out[0]);
         EXPECT_EQ(before.guid, green);
       }},
      {"a test of drop heroes outside the formation",
       MsgKey::MsgId_Skill_DevourTest,
       [&] { return fed(green, heroes); },
       {T},
       [](const auto& out) { EXPECT_EQ(i8Of(out[0]), 1); }},
      {"a test of a card in the formation",
       MsgKey::MsgId_Skill_DevourTest,
       [&] {
         // One allowed hero and one card of the formation: a single wrong card is enough to refuse
         // the whole list.
         return fed(green, {heroes[0], fielded[0]});
       },
       {T},
       [](const auto& out) { EXPECT_EQ(i8Of(out[0]), 0); }},
      {"the heroes fed",
       MsgKey::MsgId_Skill_Devour,
       [&] { return fed(green, heroes); },
       {D, U, MsgKey::MsgId_Skill_DevourResponse},
       [&](const auto& out) {
         // The destroyed cards are announced as guid pairs in the order in which they were fed, so
         // the body can be compared byte by byte.
         Body gone;
         for (int32_t g : heroes) gone.i32(g).i32(0);
         EXPECT_EQ(out[0].payload, gone.bytes()) << "exactly the fed guids";
         for (int32_t g : heroes) EXPECT_FALSE(held(g));
         after = skillOf(out[1]);
         EXPECT_EQ(after.guid, green);
         // The six heroes bring 90 + 160 + 200 = 450, the start of the tenth level. The skill
         // therefore stands at level 10 after the feeding whatever experience it had before.
         EXPECT_EQ(after.exp, before.exp + 3 * 30 + 2 * 80 + 200) << "blue, purple and orange heroes' exp";
         EXPECT_EQ(after.level, greenLevel(after.exp));
         EXPECT_EQ(i8Of(out[2]), 1);
       }},
      {"a test of heroes gone",
       MsgKey::MsgId_Skill_DevourTest,
       [&] { return fed(green, {heroes[0]}); },
       {T},
       [](const auto& out) { EXPECT_EQ(i8Of(out[0]), 0); }},
      {"the green card's breakthrough",
       MsgKey::MsgId_Skill_LevelUp,
       [&] { return Body().i32(green).i32(0).bytes(); },
       {U, B, U, L},
       [&](const auto& out) {
         // The answers come in the order card, bag, player, result, so the skill is read from the
         // first update and the gold from the second.
         const SkillSeen s = skillOf(out[0]);
         EXPECT_EQ(s.guid, green);
         // A breakthrough raises the level by one and leaves the experience alone. At level 10 it
         // costs 1 + 10 / 10 = 2 of the books.
         EXPECT_EQ(s.level, after.level + 1);
         EXPECT_EQ(s.exp, after.exp);
         // "ActiveSkillLevelUp1": books 20502, one and one more per ten levels, and 1000 gold.
         EXPECT_EQ(booksHeld(20502), fromBooks - 1 - after.level / 10);
         EXPECT_EQ(vet().gold, goldBefore - 1000);
         // The expected message is built by the server's own function from the stored gold, so it
         // shows that the update says what was saved and contains nothing but the gold.
         EXPECT_EQ(out[2].payload,
                   devserver::script::playerUpdate(vet(), {{game::Attr::Player_Gold, vet().gold, {}}}).payload);
         EXPECT_EQ(game::Order(out[3].payload).readInt(), green);
       }},
      {"a blue card's breakthrough, by its own colour's row",
       MsgKey::MsgId_Skill_LevelUp,
       [&] { return Body().i32(blue).i32(0).bytes(); },
       {U, B, U, L},
       [&](const auto& out) {
         // The level read here is already the new one, so the price is worked out with level - 1.
         // The product is cut to a whole number: from level 7 it would be 1 + 1.4 = 2.4, hence 2
         // books.
         const SkillSeen s = skillOf(out[0]);
         EXPECT_EQ(s.guid, blue);
         // "ActiveSkillLevelUp2": books 20503, one and two more per ten levels, and 2000 gold.
         EXPECT_EQ(booksHeld(20503), fromBlueBooks - static_cast<int32_t>(1 + 2.0 * (s.level - 1) / 10));
         // The price of the green breakthrough is still the only one taken from the green books; a
         // wrong row for the blue card would lower this number again.
         EXPECT_EQ(booksHeld(20502), fromBooks - 1 - after.level / 10) << "the green books kept";
         // Both breakthroughs together, 1000 for the green card and 2000 for the blue one.
         EXPECT_EQ(vet().gold, goldBefore - 1000 - 2000);
       }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.what) + " (" + std::to_string(step.id) + ")");
    const auto out = send(step.id, step.body());
    ASSERT_EQ(ids(out), step.answers);
    if (step.check) step.check(out);
  }
}

// The item bag's requests as a veteran sends them on the road: the complete feast suit exchanged for its gift, a
// scroll sold and compounded for gold, the orange scrolls re-rolled for diamonds, each followed by the next bag;
// a refused request gets the bag as it stands.
TEST_F(DevServerConformance, TheItemBagsRequestsAreAnswered) {
  const auto account = std::make_optional(enterAs("vetbag", "老背包"));
  ASSERT_FALSE(HasFailure());
  const auto vet = [&] { return *accounts.role(account->userId); };
  // An item that is used up may vanish from the list, so a missing id counts as 0 and is not an
  // error.
  const auto held = [&](int32_t id) {
    for (const auto& [item, n] : vet().items)
      if (item == id) return n;
    return 0;
  };
  const int32_t B = MsgKey::MsgId_Item_Update, U = MsgKey::MsgId_Entity_UpdateEntity, X = MsgKey::MsgId_Item_ExChange;
  // The starting amounts. The checks below accumulate: each one subtracts everything that the
  // steps before it have also spent.
  const int32_t gold = vet().gold, money = vet().money, orange = held(10034);
  // Builds a check for the exchange's answer: a result byte and the gift's id, which is 0 when
  // nothing was exchanged.
  const auto answer = [](int8_t result, int32_t gift) {
    return [=](const std::vector<Message>& out) { EXPECT_EQ(out[0].payload, Body().i8(result).i32(gift).bytes()); };
  };
  const std::vector<Step> steps = {
      {"the feast suit exchanged",
       X,
       Body().i32(1).bytes(),
       {X, B},
       [&](const auto& out) {
         // The helper returns a check, which is called at once here because this step also has to
         // look at the bag.
         answer(1, devserver::itemworld::kFeastGift)(out);
         // All four letters of the suit have to be gone. That is also what makes the same request
         // fail in the next step.
         for (int32_t id = 10081; id <= 10084; ++id) EXPECT_EQ(held(id), 0) << id;
       }},
      {"an incomplete suit", X, Body().i32(1).bytes(), {X, B}, answer(0, 0)},
      {"two orange scrolls sold",
       MsgKey::MsgId_Item_Sell,
       Body().u32(10034).u32(2).bytes(),
       {U, B},
       [&](const auto&) {
         // Two were sold at 800 gold each. The refused sale that follows brings only the bag,
         // without a player update.
         EXPECT_EQ(held(10034), orange - 2);
         EXPECT_EQ(vet().gold, gold + 2 * 800);
       }},
      {"a letter that does not sell", MsgKey::MsgId_Item_Sell, Body().u32(10081).u32(1).bytes(), {B}, {}},
      {"one compound of three",
       MsgKey::MsgId_Item_Combine,
       Body().u32(10034).u32(1).bytes(),
       {U, B},
       [&](const auto&) {
         // A compound uses three scrolls, so with the two sold before five are missing. The gold
         // stands at + 1600 - 5000, that is 3400 below the start.
         EXPECT_EQ(held(10034), orange - 5);
         EXPECT_EQ(vet().gold, gold + 2 * 800 - 5000);
       }},
      {"more compounds than held", MsgKey::MsgId_Item_Combine, Body().u32(10034).u32(9).bytes(), {B}, {}},
      {"the orange scrolls re-rolled",
       MsgKey::MsgId_Lottery_BookChg,
       Body().i8(1).bytes(),
       {U, B},
       [&](const auto&) {
         // All three scrolls of the number move together, so one id falls to 0 and the next holds
         // the same three.
         EXPECT_EQ(held(10035), 0) << "the most-held number (three of 10035) moves to the next";
         EXPECT_EQ(held(10036), 3);
         EXPECT_EQ(vet().money, money - 50);
       }},
  };
  walk(steps);
}
// The box screen's requests as a veteran sends them: wearing (the card's own item of that slot goes to the box
// first), taking off with the card it left, locks, a charge that reaches the next level, cells opened up to an
// index for their diamonds, a recast save refused without a roll, a roll then its save, and refining.
TEST_F(DevServerConformance, TheBoxScreensRequestsAreAnswered) {
  enterAs("vetdresser", "衣匠");
  ASSERT_FALSE(HasFailure());
  const int32_t W = MsgKey::MsgId_EquipDrag, K = MsgKey::MsgId_EquipLock, P = MsgKey::MsgId_EquipPower,
                U = MsgKey::MsgId_Entity_UpdateEntity, R = MsgKey::MsgId_EquipRecast, F = MsgKey::MsgId_EquipRush,
                A = MsgKey::MsgId_Equip_AddGrid;
  // The user is taken from the running session, as the account returned by enterAs is not kept in
  // this test.
  const auto vet = [&] { return *accounts.role(session->role()->user); };
  // Searches by equipment id and place together, because the veteran can own the same kind of item
  // in more than one place. Place 2 is the box.
  const auto item = [&](int32_t equipId, int32_t pos) {
    for (const auto& e : vet().equipment)
      if (e.equipId == equipId && e.pos == pos) return e;
    ADD_FAILURE() << "no item " << equipId << " at " << pos;
    return devserver::OwnedEquip{};
  };
  // After a request the item is followed by its guid, since wearing and taking off change its
  // place and its card.
  const auto byGuid = [&](int32_t guid) {
    for (const auto& e : vet().equipment)
      if (e.guid == guid) return e;
    return devserver::OwnedEquip{};
  };
  const auto first = vet();
  int32_t dressed = 0;
  for (const auto& c : first.cards)
    if (c.cardId == 1107) dressed = c.guid;
  ASSERT_NE(dressed, 0);
  const int32_t shoes = item(30406, 2).guid, weapon = item(30101, 2).guid;
  int32_t oldWeapon = 0, helmet = 0;
  // Sorts the items that the card wears: 30301 is the weapon and anything else goes into helmet.
  // This holds as long as the preset dresses the card in these two pieces.
  for (const auto& e : first.equipment)
    if (e.cardGuid == dressed) (e.equipId == 30301 ? oldWeapon : helmet) = e.guid;
  // Both guids are needed by the requests below; a 0 would send them for an item that does not
  // exist, so the test stops here.
  ASSERT_NE(oldWeapon, 0);
  ASSERT_NE(helmet, 0);
  const auto drag = [](int32_t guid, int32_t card, int32_t pos, int32_t action) {
    // The fields are the item, the card's guid in two integers, the place, a zero byte and the
    // action: 0 puts the item on and 1 takes it off.
    return Body().i32(guid).i32(card).i32(0).i8(pos).i8(0).i8(action).bytes();
  };
  // The kind, then the record's guid, card, place; a take-off ends with the card it left.
  struct Moved {
    // A kind of 0 is an item put on, 1 one taken off and 2 a request that moved nothing. The last
    // field is filled for a take-off only.
    int32_t kind, guid, card, pos, from = 0;
  };
  const auto moved = [](const Message& m) {
    // The reads have to follow the record field by field, because each one moves the position.
    // Behind the kind they add up to 33 bytes, the same record as in the workshop's list, with the
    // place at byte 22.
    game::Order o(m.payload);
    Moved v{o.readByte(), 0, 0, 0};
    o.readUnsignedInt();
    v.guid = static_cast<int32_t>(o.readUnsignedInt());
    v.card = o.readInt();
    o.readInt();
    o.readByte();
    o.readUnsignedInt();
    o.readByte();
    v.pos = o.readByte();
    for (int i = 0; i < 2; ++i) o.readByte();
    o.readUnsignedInt();
    o.readInt();
    // Only a take-off carries this field, so it must not be read for the other kinds, whose body
    // ends with the record.
    if (v.kind == 1) v.from = o.readInt();
    return v;
  };
  // The roll's outcome is not known beforehand. It is kept here so that the save can be compared
  // with exactly what was rolled.
  int32_t rolledType = 0, rolledValue = 0;
  const int32_t moneyBefore = first.money;
  const std::vector<Step> steps = {
      {"wear the shoes",
       W,
       drag(shoes, dressed, 3, 0),
       {W},
       [&](const auto& out) {
         const auto m = moved(out[0]);
         EXPECT_EQ(m.kind, 0);
         EXPECT_EQ(m.guid, shoes);
         EXPECT_EQ(m.card, dressed);
         EXPECT_EQ(m.pos, 3);
         // One byte for the kind and 33 for the record: nothing follows when an item is put on.
         ASSERT_EQ(out[0].payload.size(), 34u);
       }},
      {"wear a weapon over the worn one",
       W,
       drag(weapon, dressed, 3, 0),
       {W, W},
       [&](const auto& out) {
         // The worn weapon leaves first, and only then does the new one arrive. In the other order
         // the client would briefly have two items in one slot.
         const auto off = moved(out[0]), on = moved(out[1]);
         EXPECT_EQ(off.kind, 1);
         EXPECT_EQ(off.guid, oldWeapon);
         EXPECT_EQ(off.pos, 2);
         EXPECT_EQ(off.from, dressed);
         // The take-off is 8 bytes longer than the wearing: 1 + 33 and the guid of the card it
         // left, in two integers.
         ASSERT_EQ(out[0].payload.size(), 42u);
         EXPECT_EQ(on.guid, weapon);
         EXPECT_EQ(byGuid(weapon).cardGuid, dressed);
       }},
      {"take the shoes off",
       W,
       drag(shoes, dressed, 2, 1),
       {W},
       [&](const auto& out) {
         const auto m = moved(out[0]);
         EXPECT_EQ(m.kind, 1);
         EXPECT_EQ(m.pos, 2);
         EXPECT_EQ(m.from, dressed);
         // Place 2 in the store confirms that the shoes went back to the box, so the same request
         // in the next step has nothing to take off.
         EXPECT_EQ(byGuid(shoes).pos, 2);
       }},
      {"take off what is not worn: nothing moves",
       W,
       drag(shoes, dressed, 2, 1),
       {W},
       [&](const auto& out) { EXPECT_EQ(moved(out[0]).kind, 2); }},
      {"lock",
       K,
       Body().i32(shoes).i8(0).bytes(),
       {K},
       [&](const auto& out) { EXPECT_EQ(out[0].payload, Body().i32(shoes).i8(1).bytes()); }},
      {"unlock",
       K,
       Body().i32(shoes).i8(1).bytes(),
       {K},
       [&](const auto& out) { EXPECT_EQ(out[0].payload, Body().i32(shoes).i8(0).bytes()); }},
      {"charge the helmet to its next level",
       P,
       Body().i32(helmet).bytes(),
       {P, U},
       [&](const auto& out) {
         // Green, level 3: 5 x 2 x (4 x 3 - 3 x 2) = 60 energy to level 4.
         EXPECT_EQ(out[0].payload, Body().i8(1).i32(helmet).i8(4).u32(0).bytes());
         // The energy is taken from the role's own supply, and the answer's last field, 0, says
         // that nothing is left over within the new level.
         EXPECT_EQ(vet().equipPower, first.equipPower - 60);
       }},
      {"open cells 20 to 22",
       A,
       Body().i32(22).bytes(),
       {U},
       [&](const auto&) {
         // The request names the highest index to open and not a number of cells: index 22 means
         // 23 cells. The three new ones cost 22 + 24 + 26 = 72 diamonds.
         EXPECT_EQ(vet().equipGrids, 23);
         EXPECT_EQ(vet().money, moneyBefore - (22 + 24 + 26));
       }},
      {"save without a roll",
       R,
       Body().i32(helmet).i8(1).bytes(),
       {R},
       [&](const auto& out) { EXPECT_EQ(out[0].payload, Body().i32(helmet).i8(1).i8(0).bytes()); }},
      {"roll",
       R,
       Body().i32(helmet).i8(0).bytes(),
       {R, U},
       [&](const auto& out) {
         // The answer repeats the item and the action, then gives the result, the attribute's type
         // and its value. The last two are remembered for the save.
         game::Order o(out[0].payload);
         EXPECT_EQ(static_cast<int32_t>(o.readUnsignedInt()), helmet);
         EXPECT_EQ(o.readByte(), 0);
         EXPECT_EQ(o.readByte(), 1);
         rolledType = o.readByte();
         rolledValue = static_cast<int32_t>(o.readUnsignedInt());
         EXPECT_GE(rolledType, 1);
         EXPECT_LE(rolledType, 10);
         // The roll only waits on the server; the stored item has no attribute until the save. The
         // price is already paid at this point.
         EXPECT_EQ(byGuid(helmet).attrType, 0) << "a roll is not saved";
         EXPECT_EQ(vet().money, moneyBefore - 72 - devserver::equipmentworld::kRecastPrice);
       }},
      {"save the roll",
       R,
       Body().i32(helmet).i8(1).bytes(),
       {R},
       [&](const auto& out) {
         // The save repeats the rolled type and value and costs nothing, which is why no player
         // update follows it.
         EXPECT_EQ(out[0].payload,
                   Body().i32(helmet).i8(1).i8(1).i8(rolledType).u32(static_cast<uint32_t>(rolledValue)).bytes());
         EXPECT_EQ(byGuid(helmet).attrType, rolledType);
         // The type and the value are compared with the remembered roll, so a second roll made at
         // saving time would be noticed.
         EXPECT_EQ(byGuid(helmet).recastVal, rolledValue);
       }},
      {"refine the helmet",
       F,
       Body().i32(helmet).i8(0).bytes(),
       {F, U},
       [&](const auto& out) {
         EXPECT_EQ(out[0].payload, Body().i8(1).i32(helmet).i8(1).bytes());
         // Step 0 of a green item: 10 x 2 diamonds.
         EXPECT_EQ(vet().money, moneyBefore - 72 - devserver::equipmentworld::kRecastPrice - 20);
       }},
      {"protection where the step offers none",
       F,
       Body().i32(helmet).i8(1).bytes(),
       {F},
       [&](const auto& out) { EXPECT_EQ(out[0].payload, Body().i8(0).i32(helmet).i8(1).bytes()); }},
  };
  walk(steps);
}

// The arena ladder's requests as a veteran sends them: no room held, the ladder entered at rank 15 with five
// targets and two records (one past 48 hours), the top ten, a won fight that takes the target's rank, a lost one
// against the quality-16 leader that starts the cooldown, its purchase, a bought challenge and a replay.
TEST_F(DevServerConformance, TheArenaLaddersRequestsAreAnswered) {
  const auto account = enterAs("vetarena", "老斗士");
  ASSERT_FALSE(HasFailure());
  // Reads the veteran's diamonds from the store at each call, for the price check near the end of
  // the walk.
  const auto money = [&] { return accounts.role(account.userId)->money; };
  const int32_t R = MsgKey::MsgId_Arena_Update, D = MsgKey::MsgId_Rank_Update, I = MsgKey::MsgId_Race_UpdateRaceInfo,
                T = MsgKey::MsgId_Race_UpdateRaceTargets, C = MsgKey::MsgId_Race_UpdateRaceRecords,
                H = MsgKey::MsgId_Race_UpdateWorldHeroes, F = MsgKey::MsgId_Battle_BattleReport,
                L = MsgKey::MsgId_Battle_UpdateLootInfo, X = MsgKey::MsgId_Battle_BattleFinished,
                U = MsgKey::MsgId_Entity_UpdateEntity, B = MsgKey::MsgId_Race_Buy_CD, N = MsgKey::MsgId_Race_BuyTimes,
                P = MsgKey::MsgId_Race_Report, A = MsgKey::MsgId_Race_Battle, E = MsgKey::MsgId_Race_Enter,
                Q = MsgKey::MsgId_Battle_BattleFailed;
  // 545's eight fields.
  const auto info = [](const Message& m) {
    // Reads integers until fewer than four bytes remain, so the number of fields is part of the
    // result and a missing one fails the comparison.
    game::Order o(m.payload);
    std::vector<int32_t> v;
    while (o.bytesAvailable() >= 4) v.push_back(o.readInt());
    return v;
  };
  // The ranks of a 546 or 541 body (541 rows carry the previous rank too).
  const auto ranks = [](const Message& m, bool prev) {
    // Both lists share a row form, apart from the previous rank behind the rank in the top list.
    // With the wrong flag the text that follows would be read from the wrong place.
    game::Order o(m.payload);
    std::vector<int32_t> out;
    while (o.bytesAvailable() > 0) {
      o.readInt();
      o.readInt();
      out.push_back(o.readInt());
      if (prev) o.readInt();
      o.readUTF();
      o.readInt();
      o.readByte();
      o.readInt();
    }
    return out;
  };
  const int32_t moneyBefore = money();
  const std::vector<Step> steps = {
      {"the room state",
       R,
       {},
       {R, D},
       [&](const auto& out) {
         // The first integer names the kind of room; 3 means that the role holds none.
         EXPECT_EQ(i32Of(out[0]), 3) << "the hall: no room held";
         EXPECT_EQ(out[1].payload, Body().i32(0).i32(0).i32(5).bytes());
       }},
      {"entering the arena",
       E,
       {},
       {I, T, C},
       [&](const auto& out) {
         // Index 0 is the role's rank. The later checks use index 4 for the challenges used, 6 for
         // the ones bought and 7 for the cooldown; all of them start at 0.
         EXPECT_EQ(info(out[0]), std::vector<int32_t>({15, 15, 0, 0, 0, 0, 0, 0}));
         // The targets are the five ranks right above the role, the nearest first. The index sent
         // with a challenge counts in this order, so 0 means rank 14.
         EXPECT_EQ(ranks(out[1], false), std::vector<int32_t>({14, 13, 12, 11, 10}));
         game::Order o(out[2].payload);
         o.readInt();
         // The first integer is passed over; the second is the record's age in seconds, 50 hours
         // here.
         EXPECT_EQ(o.readInt(), 50 * 3600) << "a record past 48 hours, which the client drops";
       }},
      {"the top list",
       H,
       {},
       {H},
       [&](const auto& out) {
         EXPECT_EQ(ranks(out[0], true), std::vector<int32_t>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
       }},
      {"a fight against rank 14",
       A,
       Body().i32(0).bytes(),
       {F},
       [&](const auto& out) {
         const Seen s = seen(out[0]);
         EXPECT_TRUE(s.won);
         // The barrier id 9999 marks a fight between players; a replay of the same fight carries
         // 8888 instead, as a later step shows.
         EXPECT_EQ(s.barrierId, 9999);
       }},
      {"its playback ends", X, {}, {L}, {}},
      {"the ladder after the win",
       E,
       {},
       {I, T, C},
       [&](const auto& out) {
         // The winner takes the target's rank, so 15 becomes 14 and the list of targets moves up
         // by one place.
         EXPECT_EQ(info(out[0])[0], 14);
         EXPECT_EQ(info(out[0])[4], 1) << "one challenge used";
         EXPECT_EQ(ranks(out[1], false), std::vector<int32_t>({13, 12, 11, 10, 9}));
       }},
      {"a fight against the quality-16 leader",
       A,
       Body().i32(1).bytes(),
       {F},
       [&](const auto& out) { EXPECT_FALSE(seen(out[0]).won); }},
      {"its playback ends", X, {}, {L}, {}},
      {"no fight while the cooldown runs", A, Body().i32(0).bytes(), {Q}, {}},
      {"the cooldown bought",
       B,
       {},
       {B, U, I},
       [&](const auto& out) {
         // The result is followed by the charge and by the fresh arena state, whose cooldown is 0.
         // A second purchase finds nothing to end and answers 2 without a charge.
         EXPECT_EQ(i8Of(out[0]), 1);
         EXPECT_EQ(info(out[2])[7], 0);
       }},
      {"no cooldown left to buy", B, {}, {B, I}, [&](const auto& out) { EXPECT_EQ(i8Of(out[0]), 2); }},
      {"a challenge bought",
       N,
       Body().i32(1).bytes(),
       {U, I},
       [&](const auto& out) {
         EXPECT_EQ(info(out[1])[6], 1);
         // The two purchases cost 30 diamonds together. The refused one between them must not show
         // up in this sum.
         EXPECT_EQ(money(), moneyBefore - 10 - 20);
       }},
      {"a replay of the first fight",
       P,
       Body().i32(3).bytes(),
       {F},
       [&](const auto& out) { EXPECT_EQ(seen(out[0]).barrierId, 8888); }},
      {"its playback ends", X, {}, {L}, {}},
      {"a replay of no record", P, Body().i32(99).bytes(), {Q}, {}},
  };
  walk(steps);
}

// The world boss as a veteran meets it: the event opens, the battlefield's entry gets every state message, the
// inspires and the relive clear are answered, the first fight fells the shared boss, a player fight is played as
// the ladder's, and the fight after the fall brings the rewards; the next entry closes the event.
TEST_F(DevServerConformance, TheWorldBossRequestsAreAnswered) {
  // The boss and its event are kept outside the session and shared by the whole process, so traces
  // of an earlier test have to be removed first.
  devserver::worldbossworld::reset();
  const auto account = std::make_optional(enterAs("vetboss", "老兵打怪"));
  ASSERT_FALSE(HasFailure());
  const int32_t B = MsgKey::MsgId_Battle_BattleReport, L = MsgKey::MsgId_Battle_UpdateLootInfo,
                C = MsgKey::MsgId_WorldBoss_CleanCD, I = MsgKey::MsgId_WorldBoss_UpdatePlayerInspire,
                U = MsgKey::MsgId_Entity_UpdateEntity, S = MsgKey::MsgId_WorldBoss_ChangeScence,
                H = MsgKey::MsgId_WorldBoss_UpdateBossInfo, A = MsgKey::MsgId_Common_UpdateActivityState;
  // These messages come with every entry to the battlefield, in this order. The two variants below
  // add to its end only.
  const std::vector<int32_t> common = {584, 585, 594, 586, 587, 588, 589, 590, 591, 592, 593};
  // While the boss stands the entry also brings 598 and 599; after its fall they are missing, and
  // the last entry has the closing state instead.
  auto withHeads = common;
  withHeads.insert(withHeads.end(), {598, 599});
  auto closing = common;
  closing.push_back(A);
  // The event is opened directly on the session, as a push of the server would do it, and not by a
  // request of the client.
  const auto opened = devserver::worldbossworld::open(*session);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].payload, Body().i32(1).i32(1).bytes()) << "118 type 1 state 1";
  const auto scene = [](int32_t want) {
    return [want](const std::vector<Message>& out) {
      // The message is searched by its id because its place among the answers differs from step to
      // step. That it is there at all is proved by the step's list of ids.
      for (const auto& m : out)
        if (m.id == MsgKey::MsgId_WorldBoss_ChangeScence) {
          EXPECT_EQ(i8Of(m), want);
        }
    };
  };
  const auto startsInTheFirstMinute = [](const std::vector<Message>& out) {
    // The first answer of the entry starts the event's clock in milliseconds: at least one second
    // and less than one minute.
    const int32_t start = i32Of(out.front());
    EXPECT_GE(start, 1000);
    EXPECT_LT(start, 60000);
  };
  const auto fightOf = [](int32_t barrierId) {
    // The barrier id tells the client which kind of fight it shows: 9995 for the boss and 9999 for
    // a fight between players.
    return [barrierId](const std::vector<Message>& out) { EXPECT_EQ(seen(out.front()).barrierId, barrierId); };
  };
  const auto relive = [](int32_t ms) {
    return [ms](const std::vector<Message>& out) {
      for (const auto& m : out)
        if (m.id == MsgKey::MsgId_WorldBoss_CleanCD) {
          // Given in milliseconds. A fight sets the full waiting time, and buying the clear sets
          // it to 0.
          EXPECT_EQ(i32Of(m), ms);
        }
    };
  };
  // 592 ranks the most damage first, and 593 gives the role's place in it.
  const std::string me = "老兵打怪";
  const auto rankedByDamage = [&](const std::vector<Message>& out) {
    // The previous damage starts at the largest value so that the first row passes. The own place
    // and the announced rank start at different values, so they cannot agree when both are
    // missing.
    int32_t previous = INT32_MAX, mine = 0, ownRank = -1;
    for (const auto& m : out) {
      game::Order o(m.payload);
      if (m.id == MsgKey::MsgId_WorldBoss_UpdatePlayerInfo) ownRank = o.readInt();
      if (m.id != MsgKey::MsgId_WorldBoss_UpdateDamageOrder) continue;
      // The list has no count and is read until the body ends. Every row has to carry its own
      // place as its number.
      for (int32_t place = 1; o.bytesAvailable() > 0; ++place) {
        EXPECT_EQ(o.readInt(), place);
        o.readByte();
        const std::string name = o.readUTF();
        const int32_t damage = o.readInt();
        EXPECT_LE(damage, previous) << name << " ranks below less damage";
        previous = damage;
        if (name == me) mine = place;
      }
    }
    EXPECT_GT(mine, 0) << "the role is ranked";
    // The rank in 593 is compared with the row that bears the role's name, so the two messages
    // cannot contradict each other.
    EXPECT_EQ(ownRank, mine);
  };
  // 595 rows by damage, the role's own rank its place among them, and its reward that of its row.
  const auto boardByDamage = [&](const Message& board) {
    // The board opens with a head about the boss and the role itself; the rows follow only behind
    // the count. All fields of the head have to be read, including the ones not compared, to reach
    // the rows.
    game::Order o(board.payload);
    o.readByte();
    o.readInt();
    o.readUTF();
    for (int i = 0; i < 6; ++i) o.readInt();
    const int32_t ownRank = o.readInt(), ownExp = o.readInt();
    for (int i = 0; i < 5; ++i) o.readInt();
    const int32_t rows = o.readInt();
    int32_t previous = INT32_MAX, mine = 0, mineExp = 0;
    for (int32_t place = 1; place <= rows; ++place) {
      o.readInt();
      const std::string name = o.readUTF();
      const int32_t damage = o.readInt(), exp = o.readInt();
      for (int i = 0; i < 5; ++i) o.readInt();
      EXPECT_LE(damage, previous) << name << " ranks below less damage";
      previous = damage;
      // The reward of the role's own row is kept to compare it with the one given in the head.
      if (name == me) mine = place, mineExp = exp;
    }
    // The number of rows is part of the check, since an empty list would pass the loop without a
    // single comparison.
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(ownRank, mine);
    EXPECT_EQ(ownExp, mineExp);
  };
  const std::vector<Step> steps = {
      {"the battlefield's entry",
       581,
       {},
       withHeads,
       [&](const std::vector<Message>& out) {
         startsInTheFirstMinute(out);
         scene(2)(out);
       }},
      {"a gold inspire", 588, Body().i8(0).i32(1).bytes(), {I, U}, {}},
      {"a diamond inspire",
       588,
       Body().i8(0).i32(0).bytes(),
       {I, U},
       [](const std::vector<Message>& out) {
         // Both counters stand at 1, because the gold inspire of the step before has also counted.
         // The order of the two steps therefore matters.
         game::Order o(out.front().payload);
         o.readByte();
         o.readInt();
         EXPECT_EQ(o.readInt(), 1);
         EXPECT_EQ(o.readInt(), 1);
       }},
      {"the relive clear", 590, Body().i8(1).bytes(), {C, U}, relive(0)},
      {"the boss fight", 583, {}, {B}, fightOf(9995)},
      {"its end fells the shared boss",
       142,
       {},
       {L, C, S, H},
       [&](const std::vector<Message>& out) {
         // The end of the fight starts the waiting time and changes the scene to 0, the state
         // after the fall. The player fight that follows starts the waiting time too but leaves
         // the scene alone.
         relive(devserver::worldbossworld::kReliveMs)(out);
         scene(0)(out);
       }},
      {"a player fight", 597, Body().i32(devserver::worldbossworld::kEnemies[0].actorId).bytes(), {B}, fightOf(9999)},
      {"its end", 142, {}, {L, C}, relive(devserver::worldbossworld::kReliveMs)},
      {"no such player", 597, Body().i32(4242).bytes(), {MsgKey::MsgId_Battle_BattleFailed}, {}},
      {"the entry after the fall",
       581,
       {},
       common,
       [&](const std::vector<Message>& out) {
         scene(0)(out);
         // The ranking can be checked only now: the role has damage to its name since its boss
         // fight.
         rankedByDamage(out);
       }},
      {"the camp boss fight brings the rewards",
       583,
       {},
       {B, 595, 596},
       [&](const std::vector<Message>& out) { boardByDamage(out[1]); }},
      {"its end", 142, {}, {L, C}, {}},
      {"the entry with the board closes the event",
       581,
       {},
       closing,
       [](const std::vector<Message>& out) { EXPECT_EQ(out.back().payload, Body().i32(1).i32(0).bytes()); }},
      {"leaving", 582, {}, {}, {}},
  };
  walk(steps);
}

// The rooms and the military rank as a veteran (camp 1, rank 16, the honour to promote once) meets them: the
// salary once a day, one promotion, a mixed difficulty of its band won and held while honour gathers by the
// minute, its claim and exit, the domain rooms held by others and empty, an empty one taken, a fight lost to
// the quality-16 leader, and the domain honour claimed.
TEST_F(DevServerConformance, TheRoomsAndMilitaryRankRequestsAreAnswered) {
  const auto account = accounts.login("vetrooms", std::string(40, 'a'));
  ASSERT_TRUE(account);
  // The clock is a variable of the test. The checks below advance it, which lets honour gather
  // without any waiting; enterAs has a fixed clock and could not be used.
  int32_t now = 1700000000;
  session = std::make_unique<devserver::GameSession>(accounts, pack, log, 3, [&now] { return now; });
  ASSERT_FALSE(send(MsgKey::MsgId_Login_Login, loginBody(account->userId)).empty());
  ASSERT_FALSE(send(MsgKey::MsgId_Login_CreateActor, createBody("房主")).empty());
  const auto vet = [&] { return *accounts.role(account->userId); };
  const int32_t R = MsgKey::MsgId_Arena_Update, D = MsgKey::MsgId_Rank_Update, U = MsgKey::MsgId_Entity_UpdateEntity,
                G = MsgKey::MsgId_Arena_GainRank, P = MsgKey::MsgId_Arena_UpgradeRank, W = MsgKey::MsgId_Arena_Battle,
                N = MsgKey::MsgId_Arena_UpdateArenaNodes, H = MsgKey::MsgId_Arena_GainHonour,
                O = MsgKey::MsgId_Arena_Out_Room, K = MsgKey::MsgId_Rank_GainHonour,
                F = MsgKey::MsgId_Battle_BattleReport, L = MsgKey::MsgId_Battle_UpdateLootInfo,
                X = MsgKey::MsgId_Battle_BattleFinished, Q = MsgKey::MsgId_Battle_BattleFailed;
  const auto ints = [](const Message& m) {
    // Reads as many integers as the body holds, so a comparison with a list also proves the number
    // of fields.
    game::Order o(m.payload);
    std::vector<int32_t> v;
    while (o.bytesAvailable() >= 4) v.push_back(o.readInt());
    return v;
  };
  // A 502 body as room id, state and (held) occupant and card.
  struct RoomSeen {
    // Actor and card stay 0 for an empty room.
    int32_t id, state, actor, card;
  };
  const auto rooms = [](const Message& m) {
    game::Order o(m.payload);
    std::vector<RoomSeen> out;
    const int32_t n = o.readInt();
    for (int32_t i = 0; i < n; ++i) {
      // In a braced initialiser the reads happen from left to right, so the id comes before the
      // state as in the message.
      RoomSeen r{o.readInt(), o.readInt(), 0, 0};
      // An empty room ends after its state. Reading an occupant there would take the next rooms
      // for his data.
      if (r.state != 0) {
        o.readInt();  // a player
        r.actor = o.readInt();
        o.readUTF();
        for (int f = 0; f < 5; ++f) o.readInt();  // level, gender, camp, rank, honour
        r.card = o.readInt();
        for (int f = 0; f < 3; ++f) o.readInt();  // power, attacks, defences
      }
      out.push_back(r);
    }
    return out;
  };
  const int32_t goldBefore = vet().gold;
  const std::vector<Step> steps = {
      {"the room state, none held",
       R,
       {},
       {R, D},
       [&](const auto& out) {
         // The client's room state in seven fields. Further down, index 3 is the gathered honour,
         // index 4 the fights left, which start at 5, and index 5 whether the salary has been
         // taken.
         EXPECT_EQ(ints(out[0]), (std::vector<int32_t>{3, 0, 0, 0, 5, 0, 0}));
         EXPECT_EQ(ints(out[1]), (std::vector<int32_t>{0, 0, 5}));
       }},
      {"the salary",
       G,
       {},
       {U, G},
       [&](const auto& out) {
         EXPECT_EQ(i8Of(out[1]), 1);
         // The salary comes in gold. The same request at the unchanged clock falls on the same day
         // and is refused with a 0 and no player update.
         EXPECT_EQ(vet().gold, goldBefore + 170);
       }},
      {"the salary again the same day", G, {}, {G}, [&](const auto& out) { EXPECT_EQ(i8Of(out[0]), 0); }},
      {"the room state, salary taken", R, {}, {R, D}, [&](const auto& out) { EXPECT_EQ(ints(out[0])[5], 1); }},
      {"a promotion", P, {}, {U}, [&](const auto&) { EXPECT_EQ(vet().rank, 17); }},
      {"no second promotion without the honour", P, {}, {U}, [&](const auto&) { EXPECT_EQ(vet().rank, 17); }},
      {"a mixed room of another band", W, Body().i32(2).i32(7).i32(1).bytes(), {Q}, {}},
      {"difficulty 1 of the band's mixed room",
       W,
       Body().i32(2).i32(9).i32(1).bytes(),
       {F, W, U, R, D},
       [&](const auto& out) {
         EXPECT_TRUE(seen(out[0]).won);
         EXPECT_EQ(seen(out[0]).barrierId, 9999);
         EXPECT_EQ(ints(out[1])[0], 2) << "not 0: the client asks for 501";
         // The role now holds mixed room 9 at difficulty 1. One of the five fights is gone, and
         // the salary's mark is still set.
         EXPECT_EQ(ints(out[3]), (std::vector<int32_t>{2, 9, 1, 0, 4, 1, 7200}));
         // Moved after this step's checks, so the request for the room state comes three minutes
         // later by the server's clock.
         now += 180;
       }},
      {"its playback ends", X, {}, {L}, {}},
      {"three minutes later",
       R,
       {},
       {U, MsgKey::MsgId_Arena_UpdateHonour, R, D},
       [&](const auto& out) {
         // Three minutes brought 120, that is 40 a minute. The honour is worked out when the state
         // is asked for, which is why the counters precede the room state.
         EXPECT_EQ(i32Of(out[1]), 120) << "the mixed room's counter";
         EXPECT_EQ(ints(out[2])[3], 120);
       }},
      {"the mixed honour claimed",
       H,
       {},
       {U, H},
       [&](const auto& out) {
         EXPECT_EQ(i32Of(out[1]), 120);
         EXPECT_EQ(vet().arenaHonour, 0);
         // The claim moves the counter into the role's honour and clears it. The promotion had
         // left 160000.
         EXPECT_EQ(vet().honour, 160000 + 120);
       }},
      {"the room left", O, Body().i32(2).bytes(), {O}, [&](const auto& out) { EXPECT_EQ(i8Of(out[0]), 1); }},
      {"no room left to leave", O, Body().i32(2).bytes(), {O}, [&](const auto& out) { EXPECT_EQ(i8Of(out[0]), 0); }},
      {"tier 4's rooms",
       N,
       Body().i32(11).i32(30).bytes(),
       {N},
       [&](const auto& out) {
         const auto r = rooms(out[0]);
         // Rooms 11 to 30 including both ends are 20, and the list starts at the first asked
         // number: index 1 is room 12. The ASSERT keeps the indexing valid.
         ASSERT_EQ(r.size(), 20u);
         EXPECT_EQ(r[0].id, 11);
         EXPECT_NE(r[0].actor, 0) << "room 11 held by a ladder player";
         EXPECT_EQ(r[1].state, 0) << "room 12 empty";
       }},
      {"tier 5's rooms",
       N,
       Body().i32(31).i32(80).bytes(),
       {N},
       [&](const auto& out) {
         const auto r = rooms(out[0]);
         ASSERT_EQ(r.size(), 50u);
         // The list starts at room 31, so index 1 is room 32, the one the role loses to further
         // down.
         EXPECT_EQ(r[1].card, 1107) << "room 32: the quality-16 leader";
       }},
      {"the empty room 12 taken",
       W,
       Body().i32(0).i32(12).i32(-1).bytes(),
       {W, U, R, D},
       [&](const auto& out) {
         EXPECT_EQ(ints(out[0])[0], 0) << "0: the client asks for the range again";
         EXPECT_EQ(ints(out[2])[0], 0);
         // The domain's rooms are reported by the second state message. An empty room is taken
         // without a fight, so no report comes before the answer.
         EXPECT_EQ(ints(out[3])[0], 12);
       }},
      {"room 12 is the role's",
       N,
       Body().i32(11).i32(30).bytes(),
       {N},
       [&](const auto& out) { EXPECT_EQ(rooms(out[0])[1].actor, vet().actorId); }},
      {"room 32 lost to its leader",
       W,
       Body().i32(0).i32(32).i32(-1).bytes(),
       {F, W, U, R, D},
       [&](const auto& out) {
         EXPECT_FALSE(seen(out[0]).won);
         // The lost attack costs the role nothing it holds: it stays in room 12 and goes on
         // gathering there.
         EXPECT_EQ(ints(out[4])[0], 12) << "room 12 still held";
         // Two minutes in room 12 bring the 40 of the next steps, 20 a minute.
         now += 120;
       }},
      {"its playback ends", X, {}, {L}, {}},
      {"two minutes in room 12",
       R,
       {},
       {U, MsgKey::MsgId_Rank_UpdateHonour, R, D},
       [&](const auto& out) { EXPECT_EQ(i32Of(out[1]), 40) << "the domain's counter"; }},
      {"the domain honour claimed", K, {}, {U, K}, [&](const auto& out) { EXPECT_EQ(i32Of(out[1]), 40); }},
  };
  walk(steps);
}
}  // namespace
}  // namespace devservertest

namespace devservertest {
namespace {

// The leaderboards as a veteran sees them: one call-board update of each kind after game entry, and every
// board of twelve players of both camps (the gender byte on the first four boards only) with the role at place 5.
TEST_F(DevServerConformance, TheLeaderboardsRequestsAreAnswered) {
  accounts.setNewRoleLevel(45);
  // The level preset needs a newly created role, so the fixture's session gives way to one for
  // another user.
  session = std::make_unique<devserver::GameSession>(accounts, pack, log, 3, [] { return 1700000000; });
  send(MsgKey::MsgId_Login_Login, loginBody("100046"));
  const auto entry = send(MsgKey::MsgId_Login_CreateActor, createBody("榜上有名"));
  std::vector<int32_t> boardTypes;
  // The kind is the first byte of each update. The kinds are collected in the order in which they
  // were sent, so the comparison covers that order as well.
  for (const auto& m : entry)
    if (m.id == MsgKey::MsgId_CallBoard_Update) boardTypes.push_back(static_cast<int8_t>(m.payload.at(0)));
  EXPECT_EQ(boardTypes, std::vector<int32_t>({0, 14, 20, 26, 27}));
  const auto me = *accounts.role("100046");
  std::vector<Step> steps;
  // Walks through a range of message ids, so the boards' ids have to stay in one unbroken run
  // between the first and the last.
  for (int32_t id = MsgKey::MsgId_Ranking_Level; id <= MsgKey::MsgId_Ranking_TowerPos; ++id) {
    const int32_t sub = id == MsgKey::MsgId_Ranking_CardQuanlity ? 2 : 0;
    // The check is run by the walk after this loop has ended, so the id and the role are copied
    // into it and not referred to.
    steps.push_back({"a board", id, Body().i8(sub).bytes(), {id}, [id, me](const auto& out) {
                       game::Order o(out[0].payload);
                       EXPECT_EQ(o.readByte(), 5) << "the role's own place";
                       o.readByte();
                       const int32_t n = o.readInt();
                       ASSERT_EQ(n, 12);
                       std::set<int32_t> camps;
                       // The honour board shows two values in each row and the other boards one;
                       // reading the wrong number would shift every field behind it.
                       const size_t values = id == MsgKey::MsgId_Ranking_Honour ? 2 : 1;
                       for (int32_t i = 0; i < n; ++i) {
                         EXPECT_EQ(o.readByte(), i + 1);
                         const int32_t actor = o.readInt();
                         const std::string name = o.readUTF();
                         // The places start at 1, so the fifth row has index 4. It has to be the
                         // asking role itself, by id and by name.
                         if (i == 4) {
                           EXPECT_EQ(actor, me.actorId);
                           EXPECT_EQ(name, me.name);
                         }
                         // The first four boards are the lowest ids, so a comparison with the last
                         // of them decides whether a row has this byte.
                         if (id <= MsgKey::MsgId_Ranking_EliteBarrier) o.readByte();
                         camps.insert(o.readByte());
                         for (size_t v = 0; v < values; ++v) {
                           const int32_t value = o.readInt();
                           if (id == MsgKey::MsgId_Ranking_Level && i == 4) {
                             EXPECT_EQ(value, me.level) << "the role's own level";
                           }
                         }
                         o.readByte();
                       }
                       EXPECT_EQ(o.bytesAvailable(), 0u) << "the row form the client reads";
                       // At least one player of each camp has to be among the rows, so that the
                       // client can show both emblems.
                       EXPECT_TRUE(camps.count(1) && camps.count(2));
                     }});
  }
  walk(steps);
}

// The full war as a veteran meets it: the main screen's three requests, an attack on a current opponent whose
// playback brings the loot, the counted attack and its honour and gold, a replay of a met fight, a bought attack
// and the warrior board of both camps and a player without one.
TEST_F(DevServerConformance, TheFullWarRequestsAreAnswered) {
  // The war's state is shared beyond the session. Without the reset the counters and opponents of
  // an earlier run would change the numbers expected here.
  devserver::fullwarworld::reset();
  const auto account = std::make_optional(enterAs("vetwar", "老兵全服"));
  ASSERT_FALSE(HasFailure());
  const int32_t B = MsgKey::MsgId_Battle_BattleReport, L = MsgKey::MsgId_Battle_UpdateLootInfo,
                U = MsgKey::MsgId_Entity_UpdateEntity;
  const auto mine = [&] { return *accounts.role(account->userId); };
  // A snapshot from before the first attack; mine() by contrast reads the current role for the
  // checks.
  const auto me = mine();
  const int32_t staminaBefore = me.stamina, moneyBefore = me.money;
  // One opponent record: its barrier id or actor id, and its kills.
  struct Node {
    int32_t id = 0, kills = 0;
  };
  const auto node = [](game::Order& o) {
    Node n;
    // A 1 marks a barrier's opponent, which has nothing but its id. Otherwise a whole player
    // record follows, and its fields must be read to the end to reach the next opponent.
    if (o.readInt() == 1) {
      n.id = o.readInt();
      return n;
    }
    n.id = o.readInt();
    o.readUTF();
    for (int i = 0; i < 7; ++i) o.readInt();
    n.kills = o.readInt();
    o.readInt();
    return n;
  };
  // 481's opponents as the client reads them: (barrier id or actor id, result) of each current one.
  const auto currents = [node](const Message& m) {
    // The head holds the limit of attacks and the number of renewals, then the count. The result
    // is read before the record, because it stands before it in the message.
    game::Order o(m.payload);
    o.readInt();
    o.readInt();
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t i = o.readInt(); i > 0; --i) {
      o.readInt();
      const int32_t result = o.readInt();
      o.readInt();
      out.push_back({node(o).id, result});
    }
    return out;
  };
  const std::vector<Step> steps = {
      {"the own record",
       486,
       {},
       {486},
       [&](const auto& out) {
         game::Order o(out[0].payload);
         const Node n = node(o);
         EXPECT_EQ(n.id, me.actorId);
         EXPECT_EQ(n.kills, 0);
         EXPECT_EQ(o.bytesAvailable(), 0u);
       }},
      {"the camp kills", 485, {}, {485}, {}},
      {"the lists",
       481,
       {},
       {481},
       [&](const auto& out) {
         // The cells are fixed: index 1 is a barrier's opponent and index 3 is already lost, which
         // the next step uses for a refused attack.
         const auto now = currents(out[0]);
         ASSERT_EQ(now.size(), 5u);
         EXPECT_EQ(now[1].first, devserver::fullwarworld::kNpcBarrier);
         EXPECT_EQ(now[3].second, 2) << "one already lost against";
         EXPECT_EQ(i32Of(out[0]), devserver::fullwarworld::kBaseLimit);
       }},
      {"an attack on a lost opponent", 482, Body().i32(3).bytes(), {MsgKey::MsgId_Battle_BattleFailed}, {}},
      {"an attack",
       482,
       Body().i32(0).bytes(),
       {482, B},
       [](const auto& out) { EXPECT_EQ(seen(out[1]).barrierId, 9999) << "played on the player-versus-player screen"; }},
      {"its playback ends",
       142,
       {},
       {L, U, 487, 488},
       [&](const auto&) { EXPECT_EQ(mine().stamina, staminaBefore - devserver::fullwarworld::kStamina); }},
      {"the own record after it",
       486,
       {},
       {486},
       [node](const auto& out) {
         game::Order o(out[0].payload);
         // The kill is counted when the playback ends with 142, not when the attack is answered.
         EXPECT_EQ(node(o).kills, 1);
       }},
      {"the lists after it",
       481,
       {},
       {481},
       [&](const auto& out) {
         EXPECT_NE(currents(out[0])[0].first, 70000) << "the next opponent took the won one's cell";
       }},
      {"an attack on a stronger opponent",
       482,
       Body().i32(2).bytes(),
       {482, B},
       [](const auto& out) {
         // The answer gives the outcome before the report: 2 is a loss. The report has to agree
         // with it.
         EXPECT_EQ(i32Of(out[0]), 2) << "lost";
         EXPECT_FALSE(seen(out[1]).won);
       }},
      {"its playback ends",
       142,
       {},
       {L, U},
       [&](const auto&) { EXPECT_EQ(mine().stamina, staminaBefore - 2 * devserver::fullwarworld::kStamina); }},
      {"the lists after the loss",
       481,
       {},
       {481},
       [&](const auto& out) {
         const auto now = currents(out[0]);
         ASSERT_EQ(now.size(), 5u);
         // A beaten opponent is replaced, but one who won stays in the cell with the result 2 and
         // cannot be attacked until the renewal.
         EXPECT_EQ(now[2], (std::pair<int32_t, int32_t>{70001, 2})) << "the lost-against opponent stays, a failure";
       }},
      {"a replay of a met fight", 489, Body().i32(devserver::fullwarworld::kMetNpcBarrier).bytes(), {B}, {}},
      {"its playback ends", 142, {}, {L}, {}},
      {"a replay of nobody", 489, Body().i32(4242).bytes(), {MsgKey::MsgId_Battle_BattleFailed}, {}},
      {"a bought attack",
       490,
       Body().i16(1).bytes(),
       {490, U},
       [&](const auto& out) {
         EXPECT_EQ(i8Of(out[0]), 1);
         // The bought attack raises the limit by one: the next step reads 31.
         EXPECT_EQ(mine().money, moneyBefore - devserver::fullwarworld::kPriceBase);
       }},
      {"the raised limit", 481, {}, {481}, [](const auto& out) { EXPECT_EQ(i32Of(out[0]), 31); }},
      {"the own record after the loss",
       486,
       {},
       {486},
       [node](const auto& out) {
         game::Order o(out[0].payload);
         EXPECT_EQ(node(o).kills, 1) << "a loss is no kill";
       }},
      {"the warrior board",
       470,
       Body().i8(1).i8(50).i8(255).i8(255).bytes(),
       {470},
       [](const auto& out) {
         game::Order o(out[0].payload);
         // The two leading bytes are passed over, then each row is read in full, so the check on
         // the remaining bytes proves the row's size.
         o.readByte();
         o.readByte();
         std::set<int32_t> camps;
         for (int32_t n = o.readInt(); n > 0; --n) {
           o.readByte();
           o.readInt();
           o.readUTF();
           o.readByte();
           camps.insert(o.readByte());
           for (int v = 0; v < 4; ++v) o.readInt();
           o.readByte();
         }
         EXPECT_EQ(o.bytesAvailable(), 0u) << "the row form the client reads";
         EXPECT_EQ(camps, (std::set<int32_t>{0, 1, 2}));
       }},
  };
  walk(steps);
  // A failed step ends only the walk, so the test asks here before it goes on with the state the
  // walk should have left.
  ASSERT_FALSE(HasFailure());

  // The server's renewal replaces both failures of the row and counts itself in the lists; the watch message
  // carries nothing.
  const auto renewed = devserver::pushevents::deed(devserver::pushevents::kWarReplace)(*session);
  // The deed is what the push queue would run; it is called directly on the session here and
  // returns the messages for the client.
  ASSERT_EQ(ids(renewed), (std::vector<int32_t>{MsgKey::MsgId_War_Replace, MsgKey::MsgId_War_Update}));
  // Both failures are replaced: the opponent lost against during the walk and the one who was lost
  // from the beginning.
  EXPECT_EQ(i32Of(renewed[0]), 2);
  game::Order lists(renewed[1].payload);
  lists.readInt();
  EXPECT_EQ(lists.readInt(), 1) << "one renewal";
  // The result 2 may not be found in any cell after the renewal, not only in the two that changed.
  for (const auto& [id, result] : currents(renewed[1])) EXPECT_NE(result, 2) << id;
  const auto watched = devserver::pushevents::deed(devserver::pushevents::kWarWatch)(*session);
  ASSERT_EQ(ids(watched), std::vector<int32_t>{MsgKey::MsgId_War_Watch});
  EXPECT_TRUE(watched[0].payload.empty());
}

}  // namespace
}  // namespace devservertest

#include "devserver/MailWorld.h"

namespace devservertest {
namespace {

// Mail as a new role sees it: four mails; opening marks read; the gift's claim grants currencies, items and
// equipment once; a delete answers its id; a send is refused; with the bag full every claim answers 0.
TEST_F(DevServerConformance, TheMailRequestsAreAnswered) {
  using devserver::mailworld::kPlayerMail;
  using devserver::mailworld::kSystemMail;
  // Taken before the claim to measure the 100 diamonds of the gift.
  const int32_t money = role().money;
  // Turns the list into rows that can be compared at once. It expects four mails, so it fits the
  // state before the letter is deleted and not the one after.
  auto rows = [](const Message& m) {
    game::Order o(m.payload);
    std::vector<std::vector<int32_t>> out;  // id, state, has prize, player
    EXPECT_EQ(o.readInt(), 4);
    while (o.bytesAvailable() > 0) {
      const int32_t type = o.readByte();
      const int32_t id = o.readInt();
      const int32_t state = o.readByte();
      o.readUTF();
      o.readUTF();
      o.readInt();
      out.push_back({id, state, o.readByte(), type});
    }
    return out;
  };
  // One body for both claims: the second has to fail although it is the same request.
  const Bytes gift = Body().i32(kSystemMail).bytes();
  std::vector<Step> steps = {
      {"the list",
       MsgKey::MsgId_Mail_Update,
       {},
       {401},
       [&](const auto& out) {
         // Two mails are unread with a prize, the third has been read and has none, and the fourth
         // is a player's letter, shown by the 1 at the end.
         EXPECT_EQ(rows(out[0]),
                   (std::vector<std::vector<int32_t>>{{1, 0, 1, 0}, {2, 0, 1, 0}, {3, 2, 0, 0}, {4, 0, 0, 1}}));
       }},
      {"the gift opened",
       MsgKey::MsgId_Mail_Open,
       Body().i32(kSystemMail).i8(1).bytes(),
       {407},
       [](const auto& out) {
         game::Order o(out[0].payload);
         // The answer to an opened gift lists the diamonds and the gold by themselves and
         // everything else as triples of three integers: 4 x 12 = 48 bytes.
         EXPECT_EQ(o.readInt(), kSystemMail);
         o.readUTF();
         o.readUTF();
         o.readInt();
         EXPECT_EQ(o.readInt(), 100) << "diamonds";
         EXPECT_EQ(o.readInt(), 5000) << "gold";
         for (int i = 0; i < 4; ++i) o.readInt();
         EXPECT_EQ(o.readInt(), 4);
         EXPECT_EQ(o.bytesAvailable(), 48u) << "four triples";
       }},
      {"the gift claimed",
       MsgKey::MsgId_Mail_GetPrize,
       gift,
       {188, 221, 207, 666, 409},
       [&](const auto& out) {
         // The answer to the claim comes last, behind the messages that bring what was granted.
         // The second claim gets the same answer with a 0 and nothing before it.
         EXPECT_EQ(out[4].payload, Body().i32(kSystemMail).i8(1).bytes());
         EXPECT_EQ(role().money, money + 100);
       }},
      {"claimed twice",
       MsgKey::MsgId_Mail_GetPrize,
       gift,
       {409},
       [](const auto& out) { EXPECT_EQ(out[0].payload, Body().i32(kSystemMail).i8(0).bytes()); }},
      {"the list after",
       MsgKey::MsgId_Mail_Update,
       {},
       {401},
       [&](const auto& out) {
         // The claimed gift stays in the list with the state 2 and without a prize.
         EXPECT_EQ(rows(out[0])[0], (std::vector<int32_t>{1, 2, 0, 0}));
       }},
      {"the letter opened",
       MsgKey::MsgId_Mail_Open,
       Body().i32(kPlayerMail).i8(1).bytes(),
       {406},
       [](const auto& out) {
         // A player's letter is answered by 406 and names its sender, whereas the system's gift
         // came as 407 with its attachments.
         game::Order o(out[0].payload);
         EXPECT_EQ(o.readInt(), kPlayerMail);
         EXPECT_EQ(o.readInt(), devserver::mailworld::kSenderId);
         EXPECT_EQ(o.readUTF(), devserver::mailworld::kSender);
       }},
      {"the letter deleted",
       MsgKey::MsgId_Mail_Delete,
       Body().i32(kPlayerMail).bytes(),
       {408},
       [](const auto& out) { EXPECT_EQ(i32Of(out[0]), kPlayerMail); }},
      {"a send",
       MsgKey::MsgId_Mail_Send,
       Body().i32(1).str("甲").str("题").str("文").bytes(),
       {402},
       [](const auto& out) { EXPECT_EQ(i8Of(out[0]), 0); }},
      {"a cut open", MsgKey::MsgId_Mail_Open, Body().i8(1).bytes(), {401}, {}},
  };
  walk(steps);
  EXPECT_EQ(role().mailbox.size(), 3u);
  // The switch is not part of the session and would reach later tests. It is turned back below
  // even if the walk fails, since a failed walk only returns to this function.
  devserver::mailworld::setBagFull(true);
  walk({{"a claim with the bag full", MsgKey::MsgId_Mail_GetPrize, Body().i32(2).bytes(), {409}, [](const auto& out) {
           EXPECT_EQ(out[0].payload, Body().i32(2).i8(0).bytes());
         }}});
  devserver::mailworld::setBagFull(false);

  // A mail delivered by another feature reaches the live role as a 404 through the push queue.
  devserver::PushQueue queue;
  // The mail is made as another feature would make it. Each triple is a kind, an id and a number;
  // the kind 1 is an item.
  devserver::DevMail bought;
  bought.title = "购买的物品";
  bought.needOpen = true;
  bought.triples = {{1, 10016, 1}};
  // Delivering stores the mail and leaves a deed in the queue. The client hears of it only when
  // that deed is run on its session.
  devserver::mailworld::deliverTo(queue, "100009", bought);
  auto pushes = queue.take();
  ASSERT_EQ(pushes.size(), 1u);
  // Running the deed gives the messages that the server would send to the player.
  const auto told = pushes[0].deed(*session);
  ASSERT_EQ(ids(told), std::vector<int32_t>{MsgKey::MsgId_Mail_RecvSys});
  game::Order o(told[0].payload);
  const int32_t id = o.readInt();
  EXPECT_EQ(o.readUTF(), "购买的物品");
  o.readInt();
  EXPECT_EQ(o.readByte(), 1) << "attachments to claim";
  EXPECT_EQ(o.readByte(), 1) << "open-required";
  // The announced id has to be that of the newest stored mail, or the client could not open what
  // it was told about.
  EXPECT_EQ(role().mailbox.back().id, id);
}

}  // namespace
}  // namespace devservertest

namespace devservertest {
namespace {

// The camp choice of a new role (a random camp for 0, then refused once chosen) and the camp war as a veteran
// meets it: the push's opening, the hall with two rounds on entering, inspirations up to the limit and the leave.
TEST_F(DevServerConformance, TheCampChoiceAndCampWarRequestsAreAnswered) {
  const int32_t C = MsgKey::MsgId_Player_SetCampId, U = MsgKey::MsgId_Entity_UpdateEntity,
                I = MsgKey::MsgId_CampWar_Inspire;
  walk({
      {"a random camp",
       C,
       Body().i8(0).bytes(),
       {C, U},
       [&](const auto& out) {
         // The answer holds the success and then the camp the server has drawn. The draw is
         // random, so the test accepts either camp but insists on the one that was stored.
         game::Order o(out[0].payload);
         EXPECT_TRUE(o.readBoolean());
         const int32_t camp = o.readByte();
         EXPECT_TRUE(camp == 1 || camp == 2);
         EXPECT_EQ(role().camp, camp);
       }},
      {"a second choice", C, Body().i8(2).bytes(), {C}, [](const auto& out) { EXPECT_EQ(i8Of(out[0]), 0); }},
  });

  // The war's state is shared between sessions, so it starts anew before the veteran enters.
  devserver::campwarworld::reset();
  const auto account = enterAs("vetcamp", "老兵阵营");
  ASSERT_FALSE(HasFailure());
  // Both kinds of camp war open by the activity-state push: 6 the cross-server one (kind 1), 2 the home server's
  // (kind 0); each kind's 561 meets the same hall and rounds.
  for (const auto& [event, activity] :
       {std::pair{devserver::pushevents::kCampWar, 6}, std::pair{devserver::pushevents::kHomeCampWar, 2}}) {
    const auto opened = devserver::pushevents::deed(event)(*session);
    ASSERT_EQ(ids(opened), std::vector<int32_t>{MsgKey::MsgId_Common_UpdateActivityState});
    EXPECT_EQ(opened[0].payload, Body().i32(activity).i32(1).bytes()) << "118 activity " << activity << " state 1";
  }
  const auto me = *accounts.role(account.userId);
  // Two rounds can be seen in the middle: 572, 567, 567, 570 stands there twice. The messages
  // before and after them come once.
  const std::vector<int32_t> entry = {564, 566, 572, 567, 567, 570, 572, 567, 567, 570, 568, 569, 571};
  std::vector<Step> steps = {
      {"entering the cross-server war's hall", MsgKey::MsgId_CampWar_PlayerEnter, Body().i8(1).bytes(), entry, {}},
      {"entering the home server's hall", MsgKey::MsgId_CampWar_PlayerEnter, Body().i8(0).bytes(), entry,
       [&](const auto& out) {
         // The members have no count and are read until the body ends. The role itself is the
         // first, and both camps have to be present.
         game::Order hall(out[0].payload);
         std::set<int32_t> camps;
         std::vector<int32_t> members;
         while (hall.bytesAvailable() > 0) {
           members.push_back(hall.readInt());
           camps.insert(hall.readByte());
           hall.readByte();
           hall.readUTF();
         }
         ASSERT_FALSE(members.empty());
         EXPECT_EQ(members[0], me.actorId);
         EXPECT_EQ(camps, (std::set<int32_t>{1, 2}));
         // The index follows from the expected order: the fourth message is the first 567 of the
         // first round.
         EXPECT_EQ(i32Of(out[3]), me.actorId) << "the role wins the first fight";
         game::Order bless(out.back().payload);
         // The blessing is the entry's last message. Its first byte is passed over, then come the
         // fury and whether the blessing is active.
         bless.readByte();
         EXPECT_EQ(bless.readByte(), 100) << "a fury at 100";
         EXPECT_EQ(bless.readByte(), 1) << "with its blessing";
       }},
  };
  for (int i = 1; i <= devserver::campwarworld::kMaxInspires; ++i)
    steps.push_back({"an inspiration", I, Body().i32(i % 2).bytes(), {I, U}, [i](const auto& out) {
                       // The counter rises by one with every step, whichever of the two values the
                       // request carried, so both kinds count towards the same limit.
                       game::Order o(out[0].payload);
                       EXPECT_EQ(o.readInt(), 1);
                       EXPECT_EQ(o.readByte(), i);
                     }});
  // A refused inspiration brings no player update: nothing was charged.
  steps.push_back(
      {"past the limit", I, Body().i32(1).bytes(), {I}, [](const auto& out) { EXPECT_EQ(i32Of(out[0]), 0); }});
  steps.push_back(
      {"leaving", MsgKey::MsgId_CampWar_PlayerLeave, {}, {MsgKey::MsgId_CampWar_RemovePlayer}, [&](const auto& out) {
         EXPECT_EQ(i32Of(out[0]), me.actorId);
       }});
  walk(steps);
}

}  // namespace
}  // namespace devservertest

namespace devservertest {
namespace {

// The login (81) of the direct-login form for a world, coming from another.
Bytes crossLoginBody(const devserver::PackData& pack, const std::string& user, int32_t world, int32_t from) {
  // A text is its length with the closing zero counted in, the bytes and the zero. Two bytes of
  // text have the length 3.
  auto text = [](Body& b, const std::string& s) -> Body& {
    return b.i16(static_cast<int32_t>(s.size()) + 1).raw(Bytes(s.begin(), s.end())).i8(0);
  };
  Body b;
  b.i32(0);
  text(b, user).i32(0);
  // The digest is made from the pack's pid, an underscore, the user and the pack's suffix. It has
  // to be built from the same parts as on the server's side for the login to be accepted.
  text(b, platform::codec::md5Hex(std::to_string(pack.pid) + "_" + user + pack.directLoginSuffix)).i32(pack.pid);
  text(b, "");
  // The world signed in to and the world of origin stand next to each other near the end; the
  // tests below vary just these two.
  text(b, "").i32(0).i32(0).i32(world).i32(from).i32(1);
  return b.bytes();
}

// Reads a counted list of rows whose size is fixed but for one string; false when the body does not end there.
bool rowsFill(const Message& m, size_t head, int32_t count, const std::function<void(game::Order&)>& row) {
  // Proves a row's form without knowing its values: a wrong field size leaves bytes over or reads
  // into the next row. The head is given as a number of integers before the count.
  game::Order o(m.payload);
  for (size_t i = 0; i < head; ++i) o.readInt();
  if (o.readInt() != count) return false;
  for (int32_t i = 0; i < count; ++i) row(o);
  return o.bytesAvailable() == 0;
}

// The home world's push sends the role to the cross world, which takes its login with the origin world id
// and plays the qualifying: entering brings the own state, the division, the board and the placement list; a
// challenge its answers and a kind-10 report; leaving, the switch back home.
TEST_F(DevServerConformance, TheCrossWorldsQualifyingRequestsAreAnswered) {
  // The invitation tells the client where to go, so the address must be set before it is made.
  session->setCrossAddress("127.0.0.1", 7777);
  const auto invite = devserver::qualifyworld::invite(*session);
  ASSERT_EQ(ids(invite), std::vector<int32_t>{MsgKey::MsgId_Common_ChangeToCross});
  game::Order move(invite[0].payload);
  EXPECT_EQ(move.readUTF(), "127.0.0.1");
  EXPECT_EQ(move.readInt(), 7777);
  EXPECT_EQ(static_cast<int32_t>(move.readUnsignedInt()), pack.worldId);
  EXPECT_EQ(move.readInt(), devserver::qualifyworld::kActivity);
  // The session still belongs to the home world, which stays silent on the qualifying's requests.
  EXPECT_TRUE(send(MsgKey::MsgId_Qualitying_InOut, Body().i32(1).bytes()).empty()) << "not on the home world";

  const int32_t cross = devserver::CrossWorld::worldIdOf(pack);
  session = std::make_unique<devserver::GameSession>(accounts, pack, log, 1001, [] { return 1700000000; });
  // Marks this session as one of the cross world. The logins below are judged by that, and the
  // requests of the qualifying are answered from now on.
  session->setCrossWorld(cross);
  // Two ways to be refused: without a world of origin, and with a world that is neither the cross
  // world nor the home world. Both are answered on the same connection, which stays usable.
  EXPECT_EQ(ids(send(MsgKey::MsgId_Login_Login, crossLoginBody(pack, "100009", cross, 0))),
            std::vector<int32_t>{MsgKey::MsgId_Login_LoginResponse})
      << "no origin world";
  EXPECT_EQ(ids(send(MsgKey::MsgId_Login_Login, crossLoginBody(pack, "100009", 77, pack.worldId))),
            std::vector<int32_t>{MsgKey::MsgId_Login_LoginResponse})
      << "a world of neither";
  EXPECT_FALSE(session->inGame());
  // The client's login keeps the world it signed in to.
  EXPECT_FALSE(send(MsgKey::MsgId_Login_Login, crossLoginBody(pack, "100009", pack.worldId, pack.worldId)).empty());
  ASSERT_TRUE(session->inGame());
  // The same kind of login without an origin was refused above. Here it passes, because the role
  // is already in the game on this connection.
  EXPECT_FALSE(send(MsgKey::MsgId_Login_Login, crossLoginBody(pack, "100009", pack.worldId, 0)).empty())
      << "the login state's own login follows on the same connection";
  ASSERT_TRUE(session->inGame());
  const auto me = role();

  using K = MsgKey;
  walk({
      {"entering the qualifying",
       K::MsgId_Qualitying_InOut,
       Body().i32(1).bytes(),
       {K::MsgId_Qualitying_MyData, K::MsgId_Qualitying_PkRecord, K::MsgId_Qualitying_TargetAll,
        K::MsgId_Qualitying_TopRank, K::MsgId_Qualitying_RawTarget},
       [&](auto out) {
         // The answers are taken by value because the second one is removed below; the walk's own
         // list has to stay untouched.
         game::Order my(out[0].payload);
         EXPECT_EQ(my.readByte(), devserver::qualifyworld::kDivision);
         EXPECT_EQ(my.readShort(), devserver::qualifyworld::kPlace);
         EXPECT_EQ(out[0].payload.size(), 23u) << "the own state's twelve fields";
         EXPECT_EQ(out[1].payload, Body().i32(0).bytes()) << "no fight recorded yet";
         // From here on the indexes are shifted by one: 1 is the target list, 2 the board and 3
         // the placement list.
         out.erase(out.begin() + 1);
         EXPECT_TRUE(rowsFill(out[1], 0, devserver::qualifyworld::kOpponents, [](game::Order& o) {
           // The comma operator runs the reads from left to right, which keeps the order of the
           // row's fields.
           o.readInt(), o.readShort(), o.readInt(), o.readInt(), o.readUTF(), o.readByte(), o.readShort();
           o.readShort();
         }));
         std::set<int32_t> actors, protectedRows;
         EXPECT_TRUE(rowsFill(out[2], 1, devserver::qualifyworld::kBoardRows, [&](game::Order& o) {
           actors.insert(o.readInt());
           o.readInt(), o.readInt(), o.readInt(), o.readUTF(), o.readInt(), o.readInt(), o.readInt();
           // The last field of a row is a time in seconds. Less than 24 whole hours means that the
           // player is still protected.
           if (o.readInt() / 3600 < 24) protectedRows.insert(1);
         }));
         EXPECT_TRUE(actors.count(me.actorId)) << "the role is on its board";
         EXPECT_FALSE(protectedRows.empty()) << "a row still protected";
         std::set<int32_t> flags;
         EXPECT_TRUE(rowsFill(out[3], 0, devserver::qualifyworld::kPlacements, [&](game::Order& o) {
           o.readInt(), o.readUTF(), o.readInt(), o.readShort(), o.readInt(), o.readShort();
           flags.insert(o.readByte());
         }));
         // The placement list has to show both values of the flag, so that the client meets each
         // kind of row.
         EXPECT_EQ(flags, (std::set<int32_t>{0, 1}));
       }},
      {"the board", K::MsgId_Qualitying_TopRank, Body().i32(3).bytes(), {K::MsgId_Qualitying_TopRank}, {}},
      {"a challenge",
       K::MsgId_Qualitying_PkTarget,
       Body().i32(880001).bytes(),
       {K::MsgId_Qualitying_PkTarget},
       [](const auto& out) { EXPECT_EQ(i8Of(out[0]), 1); }},
      {"its fight",
       K::MsgId_Qualitying_ReqBattleReport,
       Body().i32(880001).bytes(),
       {K::MsgId_Qualitying_ReqBattleReport, K::MsgId_Battle_BattleReport},
       [](const auto& out) {
         EXPECT_EQ(i8Of(out[0]), 1);
         // The report of the qualifying carries a barrier id of its own, 9992, by which the client
         // chooses the screen.
         EXPECT_EQ(seen(out[1]).barrierId, 9992);
       }},
      {"the playback's end",
       K::MsgId_Battle_BattleFinished,
       {},
       {K::MsgId_Qualitying_MyData, K::MsgId_Qualitying_PkRecord},
       [](const auto& out) {
         game::Order o(out[1].payload);
         // One fight gives one record. Its time is the session's fixed clock, which makes the
         // value predictable.
         ASSERT_EQ(o.readInt(), 1);
         EXPECT_EQ(o.readInt(), 1) << "report id";
         EXPECT_EQ(o.readInt(), 1700000000) << "when";
         EXPECT_EQ(o.readUTF(), "青锋");
         o.readShort(), o.readInt(), o.readByte(), o.readShort();
         EXPECT_EQ(o.readByte(), 1) << "won";
         EXPECT_EQ(o.bytesAvailable(), 0u);
       }},
      {"the server's choice",
       K::MsgId_Qualitying_ReqBattleReport,
       Body().i32(0).bytes(),
       {K::MsgId_Qualitying_ReqBattleReport, K::MsgId_Battle_BattleReport},
       {}},
      {"the server's fight ends",
       K::MsgId_Battle_BattleFinished,
       {},
       {K::MsgId_Qualitying_MyData, K::MsgId_Qualitying_PkRecord},
       {}},
      {"leaving", K::MsgId_Qualitying_InOut, Body().i32(0).bytes(), {K::MsgId_Common_ChangeBack}, {}},
      {"entering again: both records",
       K::MsgId_Qualitying_InOut,
       Body().i32(1).bytes(),
       {K::MsgId_Qualitying_MyData, K::MsgId_Qualitying_PkRecord, K::MsgId_Qualitying_TargetAll,
        K::MsgId_Qualitying_TopRank, K::MsgId_Qualitying_RawTarget},
       [](const auto& out) { EXPECT_EQ(i32Of(out[1]), 2); }},
  });
  // A request cut short is dropped without an answer, and the session goes on.
  EXPECT_TRUE(send(K::MsgId_Qualitying_InOut).empty()) << "a body without its value is dropped";
}

}  // namespace
}  // namespace devservertest

namespace devservertest {
namespace {

// The friends: the cast's lists after game entry (389 with four friend records, 395 with two strangers), 306
// granted for a cast friend and refused for the cast member who lends nobody, 394 recorded without an answer,
// 381 by name and 412.
TEST_F(DevServerConformance, TheFriendRequestsAreAnswered) {
  // The login is sent on the fixture's session for a user without a role; the creation that
  // follows brings the entry messages examined here.
  const auto entry = send(MsgKey::MsgId_Login_Login, loginBody("100054"));
  const auto created = send(MsgKey::MsgId_Login_CreateActor, createBody("交个朋友"));
  // Gives the payload of the first message with the id. A missing message is recorded as a failure
  // and gives an empty body, whose size then fails too.
  auto payloadOf = [&](int32_t id) {
    for (const auto& m : created)
      if (m.id == id) return m.payload;
    ADD_FAILURE() << "no " << id << " after game entry";
    return Bytes{};
  };
  EXPECT_EQ(payloadOf(MsgKey::MsgId_Friend_UpdateFriendList).size(), 4u * 252) << "four whole friend records";
  EXPECT_EQ(payloadOf(MsgKey::MsgId_Friend_UpdateAssistList).size(), 2u * 224) << "two whole help-list records";
  auto result = [](int32_t granted) {
    return [granted](const std::vector<Message>& out) { EXPECT_EQ(out[0].payload, Body().i8(granted).bytes()); };
  };
  devserver::PushQueue queue;
  // The queue has to be connected before the walk: the stranger's later acceptance is placed there
  // and not among the answers.
  session->setPushQueue(&queue);
  walk({
      {"a cast friend's help",
       MsgKey::MsgId_Formation_SetAssist,
       Body().i32(9001).i32(0).bytes(),
       {MsgKey::MsgId_Formation_SetAssistResponse},
       result(1)},
      {"the refusing stranger",
       MsgKey::MsgId_Formation_SetAssist,
       Body().i32(9102).i32(0).bytes(),
       {MsgKey::MsgId_Formation_SetAssistResponse},
       result(0)},
      {"a clear",
       MsgKey::MsgId_Formation_SetAssist,
       Body().i32(0).i32(0).bytes(),
       {MsgKey::MsgId_Formation_SetAssistResponse},
       result(1)},
      {"the claim", MsgKey::MsgId_Friend_UseAssist, Body().i32(9001).i8(0).bytes(), {}, nullptr},
      {"a search by name",
       MsgKey::MsgId_Friend_FindFriends,
       Body().i32(0).i16(7).raw({0xE6, 0x98, 0x9F, 0xE6, 0xB2, 0xB3, 0}).bytes(),
       {MsgKey::MsgId_Friend_FindFriends},
       [](const std::vector<Message>& out) { EXPECT_EQ(out[0].payload.size(), 234u) << "one search record"; }},
      {"a search for nobody",
       MsgKey::MsgId_Friend_FindFriends,
       Body().i32(0).i16(2).raw({'x', 0}).bytes(),
       {MsgKey::MsgId_Friend_FindFriends},
       [](const std::vector<Message>& out) { EXPECT_TRUE(out[0].payload.empty()); }},
      {"the recommendations",
       MsgKey::MsgId_Friend_RecommendInfo,
       Bytes{},
       {MsgKey::MsgId_Friend_RecommendInfo},
       [](const std::vector<Message>& out) { EXPECT_EQ(out[0].payload.at(0), 2) << "the two strangers"; }},
      {"applying to a stranger, who accepts later",
       MsgKey::MsgId_Friend_RequestAddFriend,
       Body().i32(9101).bytes(),
       {},
       nullptr},
      {"a cast friend's details",
       MsgKey::MsgId_Friend_Detail,
       Body().i32(9001).bytes(),
       {MsgKey::MsgId_Friend_Detail},
       [](const std::vector<Message>& out) {
         // The details are a head of 25 bytes, then 28 bytes for each card and 17 for each piece
         // of equipment: 25 + 84 + 85 = 194.
         const auto& p = out[0].payload;
         ASSERT_GE(p.size(), 25u);
         EXPECT_EQ(p[0], 1) << "viewable";
         // The number of cards is read from its lowest byte, which comes first in the message.
         EXPECT_EQ(p[21], 3) << "three cards";
         EXPECT_EQ(p.size(), 25u + 3 * 28 + 5 * 17) << "the leader wears four pieces, the second one";
       }},
      {"an offline cast member's details",
       MsgKey::MsgId_Friend_Detail,
       Body().i32(9002).bytes(),
       {MsgKey::MsgId_Friend_Detail},
       [](const std::vector<Message>& out) { EXPECT_EQ(out[0].payload, Body().i8(0).bytes()); }},
      {"nobody's details",
       MsgKey::MsgId_Friend_Detail,
       Body().i32(777).bytes(),
       {MsgKey::MsgId_Friend_Detail},
       [](const std::vector<Message>& out) { EXPECT_EQ(out[0].payload, Body().i8(0).bytes()); }},
      {"a sparring invitation",
       MsgKey::MsgId_Battle_InviteFight,
       Body().i32(9001).bytes(),
       {MsgKey::MsgId_Battle_InviteFightFail},
       nullptr},
      {"accepting the application",
       MsgKey::MsgId_Friend_AgreeAddFriend,
       Body().i32(9004).bytes(),
       {MsgKey::MsgId_Friend_HandleUpdateFriend},
       nullptr},
      {"refusing it",
       MsgKey::MsgId_Friend_RefuseAddFriend,
       Body().i32(9004).bytes(),
       {MsgKey::MsgId_Friend_HandleRemoveFriend},
       nullptr},
      {"removing a friend",
       MsgKey::MsgId_Friend_RemoveFriend,
       Body().i32(9002).bytes(),
       {MsgKey::MsgId_Friend_HandleRemoveFriend},
       [](const std::vector<Message>& out) { EXPECT_EQ(out[0].payload, Body().i32(9002).bytes()); }},
      {"sending stamina",
       MsgKey::MsgId_Friend_SendStamina,
       Body().i32(9001).bytes(),
       {MsgKey::MsgId_Friend_HandleUpdateFriend},
       nullptr},
      {"taking a friend's stamina",
       MsgKey::MsgId_Friend_AcceptStamina,
       Body().i32(9001).bytes(),
       {MsgKey::MsgId_Friend_HandleUpdateFriend, MsgKey::MsgId_Entity_UpdateEntity},
       nullptr},
  });
  // The stranger's acceptance: a friend update pushed to the asker after its request.
  auto pushes = queue.take();
  // Only the application leaves a push. The other requests of the walk are answered at once, so
  // exactly one deed waits here.
  ASSERT_EQ(pushes.size(), 1u);
  const auto accepted = pushes[0].deed(*session);
  ASSERT_EQ(accepted.size(), 1u);
  EXPECT_EQ(accepted[0].id, MsgKey::MsgId_Friend_HandleUpdateFriend);
  // The size is that of one record of the friend list, so the client can add the new friend
  // without asking for the list again.
  EXPECT_EQ(accepted[0].payload.size(), 252u);
  (void)entry;
}

// A request naming another real role: the application and the gift reach that role through the push queue,
// the asker's own answers come at once.
TEST_F(DevServerConformance, AFriendRequestBetweenRealRolesReachesTheOther) {
  // The second enterAs replaces the session, so the other role has none of its own in this test.
  // What is meant for it can be seen in the queue alone.
  const auto other = enterAs("friendly1", "乙方");
  const auto them = *accounts.role(other.userId);
  enterAs("friendly2", "甲方");
  devserver::PushQueue queue;
  session->setPushQueue(&queue);
  // Empties the queue, so each call shows just the pushes since the last one. The deeds are run on
  // the asker's session here, and only the ids they produce are compared.
  auto pushedIds = [&](const std::string& user) {
    std::vector<int32_t> out;
    for (auto& p : queue.take()) {
      EXPECT_EQ(p.user, user);
      for (const auto& m : p.deed(*session)) out.push_back(m.id);
    }
    return out;
  };
  EXPECT_TRUE(send(MsgKey::MsgId_Friend_RequestAddFriend, Body().i32(them.actorId).bytes()).empty());
  // The asker gets no direct answer to an application, while sending stamina and removing a friend
  // answer both sides.
  EXPECT_EQ(pushedIds(them.user), std::vector<int32_t>{MsgKey::MsgId_Friend_HandleAddFriend});
  EXPECT_EQ(ids(send(MsgKey::MsgId_Friend_SendStamina, Body().i32(them.actorId).bytes())),
            std::vector<int32_t>{MsgKey::MsgId_Friend_HandleUpdateFriend});
  EXPECT_EQ(pushedIds(them.user), std::vector<int32_t>{MsgKey::MsgId_Friend_HandleUpdateFriend});
  EXPECT_EQ(ids(send(MsgKey::MsgId_Friend_RemoveFriend, Body().i32(them.actorId).bytes())),
            std::vector<int32_t>{MsgKey::MsgId_Friend_HandleRemoveFriend});
  EXPECT_EQ(pushedIds(them.user), std::vector<int32_t>{MsgKey::MsgId_Friend_HandleRemoveFriend});
}

// A level-45 role's goddess growth: refining (837 with its energy, bag and gold), lighting stars (836 after the
// player update that carries the star, the free tries and the means), promoting (827 with the consumed cards and
// 823); in gold mode the entry tells the client (128) and a star takes gold.
TEST_F(DevServerConformance, TheGoddessGrowthRequestsAreAnswered) {
  accounts.setNewRoleLevel(45);
  session = std::make_unique<devserver::GameSession>(accounts, pack, log, 3, [] { return 1700000000; });
  send(MsgKey::MsgId_Login_Login, loginBody("100046"));
  send(MsgKey::MsgId_Login_CreateActor, createBody("女神之光"));
  // Hides the fixture's role(), which would read user 100009 instead of the role created here.
  const auto role = [this] { return *accounts.role("100046"); };
  ASSERT_EQ(role().goddesses.size(), 3u);
  const int32_t first = role().goddesses[0].card.guid, second = role().goddesses[1].card.guid,
                third = role().goddesses[2].card.guid;
  EXPECT_EQ(role().goddessStarId, 1005);
  // One free try is left; the first star below uses it and the second one has to be paid for.
  EXPECT_EQ(role().goddessStarTimes, 1);
  const auto guid = [](int32_t g) { return Body().i32(g).i32(0); };
  const auto ok = [](const std::vector<Message>& out) { EXPECT_EQ(i8Of(out[0]), 1); };
  const auto no = [](const std::vector<Message>& out) { EXPECT_EQ(i8Of(out[0]), 0); };
  const auto count = [&](int32_t id) {
    // Adds up all entries of an item, so it is also right when the item is held in several stacks.
    int32_t n = 0;
    for (const auto& [item, c] : role().items)
      if (item == id) n += c;
    return n;
  };
  const auto fodder = [&] {
    // The copy is needed: role() returns a new object with each call, and begin and end have to
    // belong to the same list.
    const auto cards = role().cards;
    return std::count_if(cards.begin(), cards.end(), [](const auto& c) { return c.cardId == 1801; });
  };
  const auto fodderBefore = fodder();
  // The promotion takes two of these cards, so the test would prove nothing if the role had fewer.
  ASSERT_GE(fodderBefore, 2);
  const int32_t U = MsgKey::MsgId_Entity_UpdateEntity, S = MsgKey::MsgId_Goddess_ActiveStar;
  const std::vector<Step> steps = {
      {"two spar refined",
       MsgKey::MsgId_Goddess_RefineSpar,
       guid(first).i32(2).i8(1).bytes(),
       {837, U, MsgKey::MsgId_Goddess_UpdateGoddessEnergy, MsgKey::MsgId_Item_Update},
       [&](const auto& out) {
         ok(out);
         // Two spar give 200 energy, 100 each. The bag and the gold are checked with it, because
         // refining uses more than the spar alone.
         EXPECT_EQ(role().goddesses[0].energy, 200);
         EXPECT_EQ(role().gold, 6000);
         EXPECT_EQ(count(21002), 16);
         EXPECT_EQ(count(10204), 32);
       }},
      {"more spar than the energy holds",
       MsgKey::MsgId_Goddess_RefineSpar,
       guid(first).i32(99).i8(1).bytes(),
       {837},
       no},
      {"a goddess not activated", MsgKey::MsgId_Goddess_RefineSpar, guid(third).i32(1).i8(1).bytes(), {837}, no},
      {"a star on the free try",
       S,
       {},
       {U, S},
       [&](const auto& out) {
         EXPECT_EQ(i8Of(out[1]), 1);
         // The star moves from 1005 to 1006 and the free try is gone, while the 200 diamonds
         // remain as they were.
         EXPECT_EQ(role().goddessStarId, 1006);
         EXPECT_EQ(role().goddessStarTimes, 0);
         EXPECT_EQ(role().money, 200);
       }},
      {"a star for diamonds",
       S,
       {},
       {U, S},
       [&](const auto&) {
         EXPECT_EQ(role().goddessStarId, 1007);
         // Without a free try the next star costs 200 - 155 = 45 diamonds.
         EXPECT_EQ(role().money, 155);
       }},
      {"a goddess below her top level", MsgKey::MsgId_Goddess_Promote, guid(second).bytes(), {827}, no},
      {"the promotion",
       MsgKey::MsgId_Goddess_Promote,
       guid(first).bytes(),
       {827, MsgKey::MsgId_Card_DestroyCards, MsgKey::MsgId_Goddess_ChangeGoddess},
       [&](const auto& out) {
         ok(out);
         // Two guids of 8 bytes each. The cards are destroyed before the new form of the goddess
         // is announced.
         EXPECT_EQ(out[1].payload.size(), 16u) << "the two cards it took";
         // The goddess has become another card, which is why the search for a further form fails
         // in the last step.
         EXPECT_EQ(role().goddesses[0].card.cardId, 90012);
         EXPECT_EQ(fodder(), fodderBefore - 2);
       }},
      {"a promoted goddess has no evolve form", MsgKey::MsgId_Goddess_Promote, guid(first).bytes(), {827}, no},
  };
  walk(steps);

  // The mode is a switch outside the session. It is turned off again before each ASSERT, since an
  // ASSERT that fails leaves the test at once and would hand the mode on to later tests.
  devserver::goddessworld::setGoldMode(true);
  session = std::make_unique<devserver::GameSession>(accounts, pack, log, 4, [] { return 1700000000; });
  send(MsgKey::MsgId_Login_Login, loginBody("100047"));
  auto entry = send(MsgKey::MsgId_Login_CreateActor, createBody("金光女神"));
  devserver::goddessworld::setGoldMode(false);
  ASSERT_FALSE(entry.empty());
  // The message stands at the end of the entry, behind everything else a new role of this level is
  // sent.
  EXPECT_EQ(entry.back().id, MsgKey::MsgId_Common_RandomlyConsumeByDiamond);
  EXPECT_EQ(i8Of(entry.back()), 0) << "gold prices";
  devserver::goddessworld::setGoldMode(true);
  // Uses up the free try, so that the next request really has to be paid in gold.
  send(S, {});  // the free try
  auto out = send(S, {});
  devserver::goddessworld::setGoldMode(false);
  // A star that cannot be paid for brings the result alone; a granted one has the player update
  // before it.
  ASSERT_EQ(ids(out), (std::vector<int32_t>{S})) << "10000 gold buys no star of 450000";
  EXPECT_EQ(i8Of(out[0]), 0);
}

}  // namespace
}  // namespace devservertest

#include "devserver/ChatWorld.h"
#include "webpeer/WebPeer.h"

namespace devservertest {
namespace {

// A text as the client writes it (count plus one, the bytes, a zero byte).
Bytes chatText(int32_t channel, const std::string& text) {
  Body b;
  // The length counts the closing zero, which is added behind the text below. Two letters are sent
  // as the length 3.
  b.i32(channel).i16(static_cast<int32_t>(text.size() + 1));
  Bytes out = b.bytes();
  out.insert(out.end(), text.begin(), text.end());
  out.push_back(0);
  return out;
}

// Chat as the client meets it: 288 brings recent lines of several channels, a tip and one web check; a world line
// comes back as the player's own 284 with a cast member's answer; a private line to a cast member comes back as the
// player's own line (recipient, no sender name) and the member's answer; one to nobody gets a system line; a
// command gets a system line; 399 pages the cast.
TEST_F(DevServerConformance, TheChatRequestsAreAnswered) {
  const int32_t R = MsgKey::MsgId_Chat_Recv;
  // The web check names a page of a server that stands: one on a free loopback port, never a fixed one.
  webpeer::WebPeer web;
  // Port 0 lets the system choose a free port, so the test cannot collide with a running server.
  // Without a web server the checked address would lead nowhere, hence the ASSERT.
  ASSERT_TRUE(web.start(0));
  // Has to be set before the recent lines are asked for, since that answer contains the page's
  // address.
  devserver::chatworld::setCheckAddress("127.0.0.1", web.port());
  const auto channelOf = [](const Message& m) { return i32Of(m); };
  std::vector<Step> steps = {
      {"the recent lines",
       MsgKey::MsgId_Chat_RequestLastChatList,
       {},
       {R, R, R, R, R, 103, 289},
       [&](const auto& out) {
         std::set<int32_t> channels;
         // Five lines on four channels: one channel has two lines. Only the first five answers are
         // chat lines; the tip and the web check follow them.
         for (size_t i = 0; i < 5; ++i) channels.insert(channelOf(out[i]));
         EXPECT_EQ(channels, (std::set<int32_t>{0, 1, 3, 4}));
         game::Order system(out[0].payload);
         EXPECT_EQ(system.readInt(), 4);
         system.readUTF();
         EXPECT_EQ(system.bytesAvailable(), 0u) << "a system line ends after its text";
         // The seventh answer, 289, carries the address. It is compared with the one the web
         // server gives for the same page.
         game::Order check(out[6].payload);
         EXPECT_EQ(check.readUTF(), web.url(devserver::chatworld::kCheckPage));
       }},
      {"a world line",
       MsgKey::MsgId_Chat_Send,
       chatText(1, "大家好"),
       {R, R},
       [&](const auto& out) {
         // The player's own line returns with its sender, an id and a name, because the client
         // shows what the server sends back and not what was typed.
         game::Order o(out[0].payload);
         EXPECT_EQ(o.readInt(), 1);
         EXPECT_EQ(o.readUTF(), "大家好");
         EXPECT_EQ(o.readInt(), role().actorId);
         EXPECT_EQ(o.readUTF(), role().name);
       }},
      {"a private line to a cast member",
       MsgKey::MsgId_Chat_Send,
       chatText(2, "[星河]你好"),
       {R, R},
       [&](const auto& out) {
         // The recipient was written in brackets before the text and has been taken off. The line
         // holds the sender's id, then the recipient's id and name; a sender's name would have
         // left bytes over.
         game::Order own(out[0].payload);
         EXPECT_EQ(own.readInt(), 2);
         EXPECT_EQ(own.readUTF(), "你好");
         EXPECT_EQ(own.readInt(), role().actorId);
         EXPECT_EQ(own.readInt(), 9001);
         EXPECT_EQ(own.readUTF(), "星河");
         EXPECT_EQ(own.bytesAvailable(), 0u);
         // The answer has the usual form again, with the id and the name of the cast member as the
         // sender.
         game::Order reply(out[1].payload);
         EXPECT_EQ(reply.readInt(), 2);
         reply.readUTF();
         EXPECT_EQ(reply.readInt(), 9001);
         EXPECT_EQ(reply.readUTF(), "星河");
       }},
      {"a private line to nobody",
       MsgKey::MsgId_Chat_Send,
       chatText(2, "[无人]在吗"),
       {R},
       [&](const auto& out) { EXPECT_EQ(channelOf(out[0]), 4); }},
      {"a command",
       MsgKey::MsgId_Chat_SendCommand,
       Body().i16(10).bytes(),
       {R},
       [&](const auto& out) { EXPECT_EQ(channelOf(out[0]), 4); }},
      {"a cut line", MsgKey::MsgId_Chat_Send, Body().i32(1).bytes(), {R}, {}},
      {"the web check's answer", MsgKey::MsgId_Chat_HttpCheck, chatText(1, "ok"), {}, {}},
      {"the same-level players",
       MsgKey::MsgId_Friend_LvReigonInfo,
       Body().i16(1).bytes(),
       {399},
       [&](const auto& out) {
         // Both leading numbers have to be positive, so the page is not empty.
         game::Order o(out[0].payload);
         EXPECT_GT(o.readShort(), 0);
         EXPECT_GT(o.readByte(), 0);
       }},
  };
  walk(steps);
}

}  // namespace
}  // namespace devservertest

namespace devservertest {
namespace {

// Quests and the ranking event: game entry brings the quest list (claimable quests on the main and daily tabs),
// the day list, the merge time, activity states and the phase; 622 answers the season-1 rankings; a claim of a
// main quest brings its removal and the next quest, a daily one its claimed state, an open one its state again;
// 266 answers 269; the feedback report answers the web page to acknowledge.
TEST_F(DevServerConformance, TheQuestRequestsAreAnswered) {
  session = std::make_unique<devserver::GameSession>(accounts, pack, log, 4, [] { return 1700000000; });
  // Three days before the session's clock. The fourth day checked below follows from it: the
  // opening day counts as the first.
  session->setWorldOpened(1700000000 - 3 * 86400);
  ASSERT_EQ(ids(send(MsgKey::MsgId_Login_Login, loginBody("100077"))),
            std::vector<int32_t>{MsgKey::MsgId_Login_SwitchState});
  const auto entry = send(MsgKey::MsgId_Login_CreateActor, createBody("任务达人"));
  // The entry's messages are kept, as most of this test looks at what arrives unasked.
  auto payloadOf = [&](int32_t id) {
    for (const auto& m : entry)
      if (m.id == id) return m.payload;
    ADD_FAILURE() << "no " << id << " at game entry";
    return Bytes{};
  };
  const Bytes quests = payloadOf(MsgKey::MsgId_Quest_UpdateQuestList);
  ASSERT_GE(quests.size(), 4u);
  // The count is an integer whose lowest byte comes first, so for a small number the first byte is
  // enough.
  EXPECT_EQ(quests[0], 6) << "six quests";
  const Bytes days = payloadOf(MsgKey::MsgId_Activity_UpdateQuestList);
  ASSERT_GE(days.size(), 4u);
  EXPECT_EQ(days[0], 4) << "the fourth day of a world three days old";
  EXPECT_EQ(payloadOf(MsgKey::MsgId_ServerCombineTime_Info), Body().i32(0).bytes()) << "never merged";
  // The phase comes first, then the time of the world's opening and a second time, which equals
  // the session's fixed clock.
  EXPECT_EQ(payloadOf(MsgKey::MsgId_ServerStart_OpenTime),
            Body().i8(2).u32(1700000000 - 3 * 86400).u32(1700000000).bytes());
  // Builds a check that the first answer has exactly this body. The bytes are copied into it, as
  // the argument is gone before the walk runs.
  auto only = [](Bytes body) { return [body](const std::vector<Message>& out) { EXPECT_EQ(out[0].payload, body); }; };
  walk({
      {"the rankings of season 1",
       MsgKey::MsgId_ServerStart_RankingInfo,
       Bytes{},
       {MsgKey::MsgId_ServerStart_RankingInfo},
       [](const std::vector<Message>& out) {
         game::Order o(out[0].payload);
         // Six rankings of three rows follow one another without a head. A failed count ends the
         // check, because the reads behind it would make no sense.
         for (int k = 0; k < 6; ++k) {
           ASSERT_EQ(o.readUnsignedInt(), 3u) << k;
           for (int r = 0; r < 3; ++r) {
             EXPECT_FALSE(o.readUTF().empty());
             EXPECT_GT(o.readUnsignedInt(), 1u) << "a real card";
             o.readUnsignedInt();
             o.readUnsignedInt();
           }
         }
         EXPECT_EQ(o.bytesAvailable(), 0u);
       }},
      {"a main quest claimed",
       MsgKey::MsgId_Quest_SubmitQuest,
       Body().i32(1001).bytes(),
       {MsgKey::MsgId_Quest_RemoveQuest, MsgKey::MsgId_Quest_AddQuest},
       [](const std::vector<Message>& out) {
         EXPECT_EQ(out[0].payload, Body().i32(1001).bytes());
         // The next quest comes in the same answer as the removal of the old one, so the main line
         // continues without a new request.
         EXPECT_EQ(out[1].payload, Body().i32(1002).i8(0).i8(1).i32(0).bytes()) << "form B of the next quest";
       }},
      {"a daily quest claimed",
       MsgKey::MsgId_Quest_SubmitQuest,
       Body().i32(2001).bytes(),
       {MsgKey::MsgId_Quest_UpdateQuest},
       only(Body().i32(2001).i8(2).bytes())},
      {"an open quest",
       MsgKey::MsgId_Quest_SubmitQuest,
       Body().i32(2002).bytes(),
       {MsgKey::MsgId_Quest_UpdateQuest},
       only(Body().i32(2002).i8(0).i8(1).i32(2).bytes())},
      {"a quest never held",
       MsgKey::MsgId_Quest_SubmitQuest,
       Body().i32(4242).bytes(),
       {MsgKey::MsgId_Quest_RemoveQuest},
       only(Body().i32(4242).bytes())},
      {"today's finished task",
       MsgKey::MsgId_Activity_SubmitQuest,
       Body().i32(11004).bytes(),
       {MsgKey::MsgId_Activity_UpdateQuest},
       only(Body().i32(11004).i8(2).bytes())},
      {"it again",
       MsgKey::MsgId_Activity_SubmitQuest,
       Body().i32(11004).bytes(),
       {MsgKey::MsgId_Activity_UpdateQuest},
       only(Body().i32(11004).i8(2).bytes())},
      {"a feedback report",
       MsgKey::MsgId_Common_ReportBug,
       Body().i32(2).i16(2).raw({'x', 0}).i16(1).raw({0}).i16(1).raw({0}).bytes(),
       {MsgKey::MsgId_Common_ReportBugResponse},
       [](const std::vector<Message>& out) {
         game::Order o(out[0].payload);
         const std::string url = o.readUTF();
         // The port differs from run to run, so only the beginning of the address and the page's
         // name are compared.
         EXPECT_EQ(url.rfind("http://", 0), 0u) << url;
         EXPECT_NE(url.find("/gmbug_ack.php"), std::string::npos) << url;
       }},
  });
}

}  // namespace
}  // namespace devservertest

#include "devserver/ShopWorld.h"

namespace devservertest {
namespace {

// Recharges as a new role meets them: 645 sends the gift states again, the first-recharge claim is refused
// until the pay page has credited a recharge, which reaches the live role as its diamonds, its total and 641 (2);
// the claim then answers 641 (3) and mails the gift, once.
TEST_F(DevServerConformance, TheRechargeRequestsAreAnswered) {
  const int32_t first = MsgKey::MsgId_ColorfulGift_SynFirState;
  // The amount before the recharge, to which the credited diamonds are compared.
  const int32_t money = role().money;
  walk({
      {"the re-read",
       MsgKey::MsgId_ColorfulGift_UpdatePay,
       {},
       {first, 643, 624, 627, 631, 634},
       [](const auto& out) {
         // The state 1 means that no recharge has been made. The other five messages are checked
         // by size, which fixes the number of their fields.
         EXPECT_EQ(i8Of(out[0]), 1);
         EXPECT_EQ(out[1].payload.size(), 37u);
         EXPECT_EQ(out[2].payload.size(), 7u);
         EXPECT_EQ(out[3].payload.size(), 24u);
         EXPECT_EQ(out[4].payload.size(), 32u);
         EXPECT_EQ(out[5].payload.size(), 80u);
       }},
      {"the colourful states", MsgKey::MsgId_ColorfulGift_AllGiftState, {}, {643}, {}},
      {"a claim before any recharge",
       MsgKey::MsgId_ColorfulGift_GainFir,
       {},
       {first},
       [](const auto& out) { EXPECT_EQ(i8Of(out[0]), 1); }},
  });
  devserver::PushQueue queue;
  // Calls the pay page's function directly with a request made by hand; no web server is needed.
  // The user is always the fixture's role.
  auto page = [&](const std::string& yuan, const std::string& server) {
    webpeer::Request r;
    r.method = "GET";
    r.path = devserver::shopworld::kPayPage;
    r.params = {{"gameid", "1"}, {"serverid", server}, {"userid", "100009"}, {"money", yuan}};
    return devserver::shopworld::payPage(r, accounts, queue).body;
  };
  // Two refusals: an amount that is not for sale, and a valid amount for another server. Only the
  // beginning is compared, as a text may follow the status.
  EXPECT_EQ(page("7", "10001").substr(0, 8), "status=1");
  EXPECT_EQ(page("6", "1").substr(0, 8), "status=1");
  // A refused recharge must not leave a push, since otherwise the player would hear of diamonds
  // that were never credited.
  EXPECT_TRUE(queue.take().empty());
  EXPECT_EQ(page("6", "10001"), "status=0");
  auto pushes = queue.take();
  ASSERT_EQ(pushes.size(), 1u);
  // The credit is already stored when the page answers; the deed is what tells the player who is
  // in the game.
  const auto told = pushes[0].deed(*session);
  ASSERT_EQ(ids(told), (std::vector<int32_t>{MsgKey::MsgId_Entity_UpdateEntity, first}));
  EXPECT_EQ(i8Of(told[1]), 2);
  // The purse receives 62, while the total of recharges checked next grows by 60: the bonus does
  // not count as paid.
  EXPECT_EQ(role().money, money + 62) << "60 and the bonus doubled";
  EXPECT_EQ(role().pay, 60);
  walk({
      {"the claim",
       MsgKey::MsgId_ColorfulGift_GainFir,
       {},
       {first, MsgKey::MsgId_Mail_RecvSys},
       [](const auto& out) { EXPECT_EQ(i8Of(out[0]), 3); }},
      {"claimed twice",
       MsgKey::MsgId_ColorfulGift_GainFir,
       {},
       {first},
       [](const auto& out) { EXPECT_EQ(i8Of(out[0]), 3); }},
  });
  // The gift is not put into the bag but lies in the mailbox as the newest mail.
  EXPECT_EQ(role().mailbox.back().title, "首充礼包");
  EXPECT_EQ(role().firstPay, 3);
}

// The cross-server boss as a veteran meets it: the push opens the event; entering on the home world brings every
// state message and the move to the cross world; an attack is paid, fought as kind 5 and its end brings the
// cooling, the boss's new HP, the rankings, the feed and the coins; an attack while cooling is refused; the paid
// end of the cooling clears it; the coin shop sells what the coins pay for and refuses the rest.
TEST_F(DevServerConformance, TheCrossServerBossRequestsAreAnswered) {
  // The boss's HP and the coins are shared beyond the session, so an earlier run must be wiped out
  // for the numbers below to hold.
  devserver::burnbossworld::reset();
  const auto account = std::make_optional(enterAs("vetburn", "老兵铸币"));
  ASSERT_FALSE(HasFailure());
  using K = MsgKey;
  const int32_t U = K::MsgId_Entity_UpdateEntity, B = K::MsgId_Battle_BattleReport;
  const std::vector<int32_t> state = {801, 802, 803, 804, 805, 806, 807, U};
  // On the home world the state is followed by the move to the cross world. On the cross world
  // itself the same request brings the state only, as the last walk shows.
  auto moving = state;
  moving.push_back(K::MsgId_Common_ChangeToCross);
  const auto opened = devserver::burnbossworld::open(*session);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].payload, Body().i32(5).i32(1).bytes()) << "118 type 5 state 1";
  const auto coolingOf = [](const std::vector<Message>& out) {
    for (const auto& m : out)
      if (m.id == K::MsgId_Burn_MyData) {
        game::Order o(m.payload);
        // The cooling is the fifth integer of the role's own data. If the message is missing, -1
        // is returned, which none of the expected values equals.
        for (int i = 0; i < 4; ++i) o.readInt();
        return o.readInt();
      }
    return -1;
  };
  const auto result = [](int32_t want) {
    // The result is the first byte of the first answer; 1 is a success. The shop has a number of
    // its own for each refusal: 2 for unknown goods, 3 for the level and 4 for the price.
    return [want](const std::vector<Message>& out) { EXPECT_EQ(i8Of(out.front()), want); };
  };
  // The address has to be known before the entry, because the move contains it.
  session->setCrossAddress("127.0.0.1", 7777);
  const int32_t coins = devserver::burnbossworld::kCoinsPerAttack;
  walk({
      {"entering on the home world", 810, Body().i8(1).bytes(), moving,
       [&](const auto& out) {
         // The index belongs to the list of state messages: the seventh is the feed, 807.
         game::Order feed(out[6].payload);
         EXPECT_GT(feed.readInt(), 10) << "a feed longer than the ten shown";
         game::Order move(out.back().payload);
         EXPECT_EQ(move.readUTF(), "127.0.0.1");
         EXPECT_EQ(move.readInt(), 7777);
         EXPECT_EQ(static_cast<int32_t>(move.readUnsignedInt()), pack.worldId);
         EXPECT_EQ(move.readInt(), devserver::burnbossworld::kCrossActivity);
         EXPECT_EQ(coolingOf(out), 0);
       }},
      {"a gold weapon", 808, Body().i32(1).bytes(), {808, U, B}, result(1)},
      {"its end",
       142,
       {},
       {K::MsgId_Battle_UpdateLootInfo, 804, 803, 805, 806, 807, U},
       [&](const auto& out) {
         EXPECT_EQ(coolingOf(out), devserver::burnbossworld::kCoolingSeconds);
         // The boss's HP is in the third answer and is reduced by exactly one attack, which only
         // holds because the state was reset at the start.
         EXPECT_EQ(i32Of(out[2]), devserver::burnbossworld::kBossHp - devserver::burnbossworld::kDamage);
         // The attack's coins are credited at the end of the fight, not when it is asked for.
         EXPECT_EQ(devserver::burnbossworld::coinsOf(session->role()->user), coins);
       }},
      {"an attack while cooling", 808, Body().i32(3).bytes(), {808, K::MsgId_Battle_BattleFailed}, result(0)},
      {"the cooling bought off",
       811,
       Body().i32(0).bytes(),
       {804, U},
       [&](const auto& out) { EXPECT_EQ(coolingOf(out), 0); }},
      {"goods the coins pay for", 809, Body().i32(7).bytes(), {809, K::MsgId_Card_UpdateCards, U}, result(1)},
      {"dear goods", 809, Body().i32(8).bytes(), {809}, result(4)},
      {"goods above the level", 809, Body().i32(9).bytes(), {809}, result(3)},
      {"no such goods", 809, Body().i32(999).bytes(), {809}, result(2)},
  });
  // Of the four purchases one succeeded, so its 6000 are the only coins missing.
  EXPECT_EQ(devserver::burnbossworld::coinsOf(session->role()->user), coins - 6000);

  // Turns the same session into one of the cross world, to compare its entry with the one above.
  session->setCrossWorld(devserver::CrossWorld::worldIdOf(pack));
  walk({{"entering on the cross world", 810, Body().i8(1).bytes(), state, {}}});
}

}  // namespace
}  // namespace devservertest

#include "devserver/GiftWorld.h"

namespace devservertest {
namespace {

// The gift screens' claims: each answers the new states (and a mail for what it gave); refusals answer the
// unchanged states; a known gift code mails a gift, any other gets nothing.
TEST_F(DevServerConformance, TheGiftClaimsAreAnswered) {
  const int32_t mail = MsgKey::MsgId_Mail_RecvSys, entity = MsgKey::MsgId_Entity_UpdateEntity;
  const auto code = [](const std::string& text) {
    Body b;
    // The length counts the closing zero, and the text goes out byte by byte.
    b.i16(static_cast<int32_t>(text.size()) + 1);
    for (char c : text) b.i8(c);
    b.i8(0);
    return b.bytes();
  };
  // A fixed purse of 1000 makes the sum at the end independent of the preset.
  auto r = role();
  r.money = 1000;
  accounts.update(r);
  walk({
      {"the open gift",
       MsgKey::MsgId_ColorfulGift_GainGift,
       Body().i8(2).i8(0).i8(0).bytes(),
       {643, mail},
       [](const auto& out) { EXPECT_EQ(static_cast<int8_t>(out[0].payload[19]), 3); }},
      {"the open gift again", MsgKey::MsgId_ColorfulGift_GainGift, Body().i8(2).i8(0).i8(0).bytes(), {643}, {}},
      {"a spend gift", MsgKey::MsgId_ColorfulGift_GainGift, Body().i8(1).i8(0).i8(0).bytes(), {643, mail}, {}},
      {"a bad index", MsgKey::MsgId_ColorfulGift_GainGift, Body().i8(1).i8(40).i8(0).bytes(), {643}, {}},
      {"a limited gift",
       MsgKey::MsgId_ServerStart_GiftLimitAccept,
       Body().i8(1).bytes(),
       {624, mail},
       [](const auto& out) { EXPECT_EQ(i8Of(out[0]), 3); }},
      {"a limited gift not reached", MsgKey::MsgId_ServerStart_GiftLimitAccept, Body().i8(2).bytes(), {624}, {}},
      {"a single-recharge gift", MsgKey::MsgId_SecondGift_Get, Body().i8(0).bytes(), {entity, 627, mail}, {}},
      {"claimed twice", MsgKey::MsgId_SecondGift_Get, Body().i8(0).bytes(), {entity, 627}, {}},
      {"a week pack", MsgKey::MsgId_WeekGift_Get, Body().i8(1).bytes(), {entity, 631, mail}, {}},
      {"too few points", MsgKey::MsgId_WeekGift_Get, Body().i8(1).bytes(), {entity, 631}, {}},
      {"a locked card", MsgKey::MsgId_PresentCard_Get, Body().i32(0).bytes(), {entity}, {}},
      {"an unlocked card", MsgKey::MsgId_PresentCard_Get, Body().i32(1).bytes(), {entity, entity, mail}, {}},
      {"an unknown code", MsgKey::MsgId_ActiveCode_Active, code("NOPE"), {}, {}},
      {"the dev code", MsgKey::MsgId_ActiveCode_Active, code(devserver::giftworld::kDevCode), {mail}, {}},
  });
  // Half of the 1000 has been spent. The repeated claims and the refused ones must not have taken
  // anything more.
  EXPECT_EQ(role().money, 500);
  // Reads a code back from the body that the client's form produces, without the length and the
  // zero.
  EXPECT_EQ(devserver::giftworld::codeOf(code("AB")), std::optional<std::string>("AB"));
  // The length promises nine bytes, but one follows. Such a body gives no code at all, not a
  // shortened one.
  EXPECT_FALSE(devserver::giftworld::codeOf(Body().i16(9).i8(65).bytes()));
}

}  // namespace
}  // namespace devservertest

namespace devservertest {
namespace {

// The secret shop and the gift packs as a veteran meets them: the list, a slot bought once, refreshes for stones
// (the senior one refused below the recharge threshold), sales counts, a pack bought into a mail to be opened,
// a badge exchange.
TEST_F(DevServerConformance, TheShopsRequestsAreAnswered) {
  const auto account = std::make_optional(enterAs("vetshop", "老掌柜"));
  ASSERT_FALSE(HasFailure());
  const auto vet = [&] { return *accounts.role(account->userId); };
  const int32_t L = MsgKey::MsgId_Shop_UpdateSecretShop, U = MsgKey::MsgId_Entity_UpdateEntity,
                B = MsgKey::MsgId_Item_Update;
  // Filled anew each time a list is read; the walk below relies on the rows of the first list.
  std::vector<int32_t> rows;
  // Reads a list and compares its flags. The form is the time left, the kind of shop, nine row ids
  // and then nine flags, where 1 is a slot already bought.
  auto list = [&](const Message& m, int kind, std::vector<int> bought) {
    game::Order o(m.payload);
    EXPECT_GT(o.readInt(), 0) << "ms until the renewal";
    EXPECT_EQ(o.readByte(), kind);
    rows.clear();
    for (int i = 0; i < 9; ++i) rows.push_back(o.readInt());
    std::vector<int> flags;
    for (int i = 0; i < 9; ++i) flags.push_back(o.readByte());
    EXPECT_EQ(flags, bought);
  };
  const std::vector<int> none(9, 0);
  std::vector<int> second = none;
  // After one purchase only the slot at index 1 is marked. This expected state also holds after
  // the two refused requests.
  second[1] = 1;
  const int32_t money = vet().money;
  // A walk of its own, so that the rows are known before the purchase depends on one of them.
  walk({{"the list", MsgKey::MsgId_Shop_RequestSecretShop, {}, {L}, [&](const auto& out) { list(out[0], 0, none); }}});
  // The purchase names row 2 at slot 1. If the list held another row there, every following step
  // would fail for the wrong reason.
  ASSERT_EQ(rows[1], 2);
  walk({
      {"a slot bought",
       MsgKey::MsgId_Shop_BuyBySecretShop,
       Body().i32(2).i32(1).i8(0).bytes(),
       {B, U, L},
       [&](const auto& out) {
         list(out[2], 0, second);
         // The price is taken once; the second request for the slot brings only the list, without
         // the bag or the player.
         EXPECT_EQ(vet().money, money - 70);
       }},
      {"bought twice",
       MsgKey::MsgId_Shop_BuyBySecretShop,
       Body().i32(2).i32(1).i8(0).bytes(),
       {L},
       [&](const auto& out) { list(out[0], 0, second); }},
      {"a senior refresh below the threshold",
       MsgKey::MsgId_Shop_ResetSecretShop,
       Body().i32(1).i8(1).bytes(),
       {L},
       [&](const auto& out) { list(out[0], 0, second); }},
      {"a refresh for a stone",
       MsgKey::MsgId_Shop_ResetSecretShop,
       Body().i32(1).i8(0).bytes(),
       {B, L},
       [&](const auto& out) { list(out[1], 0, none); }},
      {"the sales counts",
       MsgKey::MsgId_Gift_Sales,
       {},
       {MsgKey::MsgId_Gift_Sales},
       [](const auto& out) { EXPECT_GT(i32Of(out[0]), 0); }},
      {"a pack",
       MsgKey::MsgId_Gift_Buy,
       Body().i32(1301).bytes(),
       {U, MsgKey::MsgId_Gift_Update, MsgKey::MsgId_Mail_RecvSys},
       [&](const auto& out) {
         // One pack, its id and how often it has been bought. The goods lie in the mail, which has
         // to be opened before they can be claimed.
         EXPECT_EQ(out[1].payload, Body().i32(1).i32(1301).i8(1).bytes());
         EXPECT_TRUE(vet().mailbox.back().needOpen);
       }},
  });
  walk({{"a white card for five badges",
         MsgKey::MsgId_Shop_BuyByShop,
         Body().i32(4).bytes(),
         {B, MsgKey::MsgId_Card_UpdateCards, MsgKey::MsgId_Card_UpdateOwnCards},
         {}},
        {"an exchange without the badges", MsgKey::MsgId_Shop_BuyByShop, Body().i32(9999).bytes(), {B}, {}}});
  int32_t stones = 0, white = 0;
  for (const auto& [id, n] : vet().items) {
    if (id == 20801) stones = n;
    if (id == 10021) white = n;
  }
  // One stone was used for the refresh that succeeded; the refused senior refresh took none.
  EXPECT_EQ(stones, 2);
  EXPECT_EQ(white, 25);
}

}  // namespace
}  // namespace devservertest

#include "devserver/LotteryWorld.h"

namespace devservertest {
namespace {

// The lotteries and the gold tree as a level-20 role meets them: seven hammers of each kind, lucky lists of the
// cast, smashes in both prize forms with the bag after them, a refused ten-hammer smash, the tutorial's smash
// taken quietly, prayers with the count and the means before the result, capsule state and draws.
TEST_F(DevServerConformance, TheLotteryRequestsAreAnswered) {
  // The level counts for the gold tree below: a prayer's gold is worked out from it.
  accounts.setNewRoleLevel(20);
  session = std::make_unique<devserver::GameSession>(accounts, pack, log, 5, [] { return 1700000000; });
  ASSERT_EQ(ids(send(MsgKey::MsgId_Login_Login, loginBody("100078"))),
            std::vector<int32_t>{MsgKey::MsgId_Login_SwitchState});
  send(MsgKey::MsgId_Login_CreateActor, createBody("砸蛋达人"));
  auto hammersOf = [&](int32_t item) {
    const auto r = session->role();
    for (const auto& [id, n] : r->items)
      if (id == item) return n;
    return 0;
  };
  // Seven of each kind are the start of the count: they allow a single and a fivefold use, but not
  // one of ten.
  EXPECT_EQ(hammersOf(devserver::lotteryworld::kHammer), 7);
  EXPECT_EQ(hammersOf(devserver::lotteryworld::kCapsuleHammer), 7);
  const int32_t bag = MsgKey::MsgId_Item_Update;
  walk({
      {"the golden lists",
       MsgKey::MsgId_Lottery_OpenHammer,
       Body().i8(0).bytes(),
       {MsgKey::MsgId_Lottery_OpenHammer},
       [](const std::vector<Message>& out) {
         // The form is the kind, the number of winners, their names with the card and one more
         // field, and the role's own winnings at the end.
         game::Order o(out[0].payload);
         EXPECT_EQ(o.readByte(), 0);
         const int32_t n = o.readInt();
         EXPECT_GT(n, 0);
         for (int32_t i = 0; i < n; ++i) {
           EXPECT_FALSE(o.readUTF().empty());
           EXPECT_GE(o.readInt(), 1000);
           o.readInt();
         }
         EXPECT_EQ(o.readInt(), 0) << "no winnings yet";
         EXPECT_EQ(o.bytesAvailable(), 0u);
       }},
      {"the colour lists",
       MsgKey::MsgId_Lottery_OpenHammer,
       Body().i8(1).bytes(),
       {MsgKey::MsgId_Lottery_OpenHammer},
       [](const std::vector<Message>& out) { EXPECT_EQ(out[0].payload[0], 1); }},
      {"one hammer",
       MsgKey::MsgId_Lottery_UseHammer,
       Body().i8(0).i8(0).bytes(),
       {MsgKey::MsgId_Lottery_UseHammer, bag},
       [](const std::vector<Message>& out) {
         // The second byte is the form of the prize: 0 lists the cards by themselves, 1 is a count
         // with five entries, and 3 says that there is no prize.
         ASSERT_EQ(out[0].payload.size(), 2u + 4u + 12u) << "kind, form 0, a count and three ids";
         EXPECT_EQ(out[0].payload[1], 0);
       }},
      {"five hammers",
       MsgKey::MsgId_Lottery_UseHammer,
       Body().i8(1).i8(1).bytes(),
       {MsgKey::MsgId_Lottery_UseHammer, bag},
       [](const std::vector<Message>& out) {
         game::Order o(out[0].payload);
         EXPECT_EQ(o.readByte(), 1);
         EXPECT_EQ(o.readByte(), 1);
         EXPECT_EQ(o.readInt(), 5);
         // Five entries of four bytes each, and nothing behind them.
         EXPECT_EQ(o.bytesAvailable(), 20u);
       }},
      {"ten with one left",
       MsgKey::MsgId_Lottery_UseHammer,
       Body().i8(0).i8(2).bytes(),
       {MsgKey::MsgId_Lottery_UseHammer, bag},
       [](const std::vector<Message>& out) { EXPECT_EQ(out[0].payload[1], 3) << "a form of no prize"; }},
      {"the tutorial's smash", MsgKey::MsgId_Guide_GetStaminaByHammer, Body().i8(0).i8(0).bytes(), {}, {}},
      {"a free prayer",
       MsgKey::MsgId_GoldTree_Pray,
       Bytes{},
       {MsgKey::MsgId_Entity_UpdateEntity, MsgKey::MsgId_GoldTree_Pray},
       [](const std::vector<Message>& out) {
         game::Order o(out[1].payload);
         EXPECT_EQ(o.readByte(), 1);
         // The gold is 100 for each level and 5000 on top: 20 x 100 + 5000 = 7000. The player
         // update comes before the result, so the purse is right when the result is shown.
         EXPECT_EQ(o.readInt(), 20 * 100 + 5000);
         EXPECT_EQ(o.readInt(), 1);
       }},
      {"the second",
       MsgKey::MsgId_GoldTree_Pray,
       Bytes{},
       {MsgKey::MsgId_Entity_UpdateEntity, MsgKey::MsgId_GoldTree_Pray},
       {}},
      {"the third, a double",
       MsgKey::MsgId_GoldTree_Pray,
       Bytes{},
       {MsgKey::MsgId_Entity_UpdateEntity, MsgKey::MsgId_GoldTree_Pray},
       [](const std::vector<Message>& out) { EXPECT_EQ(out[1].payload[0], 2); }},
      {"the capsule state", MsgKey::MsgId_Lottery_OpenEgg, Bytes{}, {MsgKey::MsgId_Lottery_OpenEgg}, {}},
      {"five capsules",
       MsgKey::MsgId_Lottery_UseLuckyEgg,
       Body().i8(1).i8(1).bytes(),
       {MsgKey::MsgId_Lottery_UseLuckyEgg, MsgKey::MsgId_Lottery_CurCount, bag},
       [](const std::vector<Message>& out) {
         game::Order o(out[0].payload);
         o.readByte();
         o.readByte();
         // Five capsules leave two of the seven hammers, which is too few for the ten asked for
         // next. That refusal has a body of 6 bytes, with a count but no entries.
         EXPECT_EQ(o.readInt(), 5);
       }},
      {"ten with two left",
       MsgKey::MsgId_Lottery_UseLuckyEgg,
       Body().i8(1).i8(2).bytes(),
       {MsgKey::MsgId_Lottery_UseLuckyEgg, bag},
       [](const std::vector<Message>& out) { EXPECT_EQ(out[0].payload.size(), 6u) << "no prize"; }},
  });
  // Both lists use the same hammer: 7 - 1 - 5 = 1. The refused ten and the tutorial's smash have
  // taken nothing.
  EXPECT_EQ(hammersOf(devserver::lotteryworld::kHammer), 1);
}

}  // namespace
}  // namespace devservertest

namespace devservertest {
namespace {

// The diamond shop's purchases as a veteran meets them: each answered by the player attributes it changes,
// charged at the price the client shows, and refused (the purse sent again) for a count no row offers; the pool
// charges half the stamina asked, rounded up, and never more stamina than it holds.
TEST_F(DevServerConformance, TheDiamondShopsRequestsAreAnswered) {
  const auto account = std::make_optional(enterAs("vetdiamond", "钻石客"));
  ASSERT_FALSE(HasFailure());
  const auto vet = [&] { return *accounts.role(account->userId); };
  const int32_t U = MsgKey::MsgId_Entity_UpdateEntity;
  // A running amount and not the starting one: every check brings it up to date, so a price is
  // always measured against the step before.
  int32_t money = vet().money;
  // Builds a check for a price. A price of 0 stands for a refused request, which must leave the
  // purse as it was.
  const auto spent = [&](int32_t price) {
    return [&, price](const std::vector<Message>&) {
      EXPECT_EQ(vet().money, money - price);
      money = vet().money;
    };
  };
  const int32_t gold = vet().gold, stamina = vet().stamina;
  int32_t friendPrice = 0;
  // Player_FriendLimit of a player update as the client reads it.
  const auto friendLimit = [](const Message& m) {
    game::Order o(m.payload);
    // Three integers precede the attributes in a player update; they are skipped because the
    // client's record starts reading behind them.
    o.readUnsignedInt(), o.readInt(), o.readInt();
    game::Player p;
    p.RefreshPlayer(o);
    return p.Player_FriendLimit;
  };
  walk({
      {"five card places", MsgKey::MsgId_Shop_BuyBagSize, Body().i32(5).bytes(), {U}, spent(30)},
      {"twenty card places", MsgKey::MsgId_Shop_BuyBagSize, Body().i32(20).bytes(), {U}, spent(100)},
      {"seven card places", MsgKey::MsgId_Shop_BuyBagSize, Body().i32(7).bytes(), {U}, spent(0)},
      {"a friend place",
       MsgKey::MsgId_Shop_BuyFriendLimit,
       Body().i32(1).bytes(),
       {U},
       [&](const auto& out) {
         // Measured before the running amount is updated; in the other order the difference would
         // be 0.
         friendPrice = money - vet().money;
         money = vet().money;
         EXPECT_EQ(friendPrice, 20) << "no place bought yet: the row's first parameter alone";
         EXPECT_EQ(friendLimit(out[0]), 1) << "the places bought, which the client adds to the level's limit";
       }},
      {"the next friend place",
       MsgKey::MsgId_Shop_BuyFriendLimit,
       Body().i32(1).bytes(),
       {U},
       [&](const auto& out) {
         // The second place costs 2 more than the first, 22 after 20. The price grows with the
         // places already bought.
         EXPECT_EQ(money - vet().money, friendPrice + 2);
         EXPECT_EQ(friendLimit(out[0]), 2);
         money = vet().money;
       }},
      {"two friend places", MsgKey::MsgId_Shop_BuyFriendLimit, Body().i32(2).bytes(), {U}, spent(0)},
      {"leadership", MsgKey::MsgId_Shop_BuyLeadershipAdd, Body().i32(2).bytes(), {U}, spent(10)},
      {"more leadership", MsgKey::MsgId_Shop_BuyLeadershipAdd, Body().i32(2).bytes(), {U}, spent(20)},
      {"gold of the second tier",
       MsgKey::MsgId_Shop_BuyGold,
       Body().i32(1).bytes(),
       {U},
       [&](const auto& out) {
         spent(50)(out);
         // The second tier gives 600 gold for each level and 10000 besides. The next purchase of
         // the same tier costs 60 instead of 50.
         EXPECT_EQ(vet().gold, gold + 600 * vet().level + 10000);
       }},
      {"the second tier again", MsgKey::MsgId_Shop_BuyGold, Body().i32(1).bytes(), {U}, spent(60)},
      {"a fourth tier", MsgKey::MsgId_Shop_BuyGold, Body().i32(3).bytes(), {U}, spent(0)},
      {"a hundred from the pool",
       MsgKey::MsgId_Shop_BuyPoolStamina,
       Body().i32(100).bytes(),
       {U},
       [&](const auto& out) {
         spent(50)(out);
         // The pool charges one diamond for two stamina, so 100 cost 50.
         EXPECT_EQ(vet().stamina, stamina + 100);
       }},
      {"more than the pool holds", MsgKey::MsgId_Shop_BuyPoolStamina, Body().i32(100).bytes(), {U}, spent(0)},
      {"the pool's last 50", MsgKey::MsgId_Shop_BuyPoolStamina, Body().i32(50).bytes(), {U}, spent(25)},
      {"an empty pool", MsgKey::MsgId_Shop_BuyPoolStamina, Body().i32(1).bytes(), {U}, spent(0)},
      {"a request without its value", MsgKey::MsgId_Shop_BuyGold, Bytes{}, {U}, spent(0)},
      {"a daily pack",
       MsgKey::MsgId_Gift_Buy,
       Body().i32(1402).bytes(),
       {U, MsgKey::MsgId_Gift_Update, MsgKey::MsgId_Mail_RecvSys},
       spent(30)},
      {"the daily pack past its limit",
       MsgKey::MsgId_Gift_Buy,
       Body().i32(1402).bytes(),
       {MsgKey::MsgId_Gift_Update},
       spent(0)},
  });
  // The pool held 150 and gave 100 and 50. The refused requests between and after them added
  // nothing.
  EXPECT_EQ(vet().stamina, stamina + 150);
}

}  // namespace
}  // namespace devservertest

#include "devserver/AuctionWorld.h"

namespace devservertest {
namespace {

// One offer of the auction list as the client reads it.
struct AuctionEntry {
  // Only the fields the tests compare are kept. An actor of 0 with an empty name is an offer
  // without a bidder.
  uint32_t row = 0, bids = 0, price = 0, actor = 0, endTime = 0;
  std::string name;
};

std::vector<AuctionEntry> auctionList(const Message& m) {
  game::Order o(m.payload);
  // The count at the head sets the number of rows to read. The three integers that are not kept
  // still have to be read, or the next row would start in the wrong place.
  std::vector<AuctionEntry> out(o.readUnsignedInt());
  for (auto& e : out) {
    e.row = o.readUnsignedInt();
    e.bids = o.readUnsignedInt();
    e.price = o.readUnsignedInt();
    o.readUnsignedInt();
    e.actor = o.readUnsignedInt();
    e.name = o.readUTF();
    e.endTime = o.readUnsignedInt();
    o.readUnsignedInt();
    o.readUnsignedInt();
  }
  EXPECT_EQ(o.bytesAvailable(), 0u);
  return out;
}

// The auction house as two veterans meet it: the list, a bid that names the bidder, refusals answered with the
// list as it was (the highest bidder bidding again, a bid below the least raise, a buyout off its price, a cut
// body, a position past the list), a second role topping the bid and the first one's diamonds given back, a
// buyout and a bid at the buyout price each winning the goods in a mail, and an offer ending with a bidder going
// to that bidder.
TEST_F(DevServerConformance, TheAuctionRequestsAreAnswered) {
  const auto first = std::make_optional(enterAs("vetauction", "老拍客"));
  ASSERT_FALSE(HasFailure());
  // Takes the account as an argument, since the diamonds of both bidders are compared, also while
  // the other one is in the game.
  const auto money = [&](const devserver::Accounts::Session& a) { return accounts.role(a.userId)->money; };
  const int32_t L = MsgKey::MsgId_Blackmarket_AutionInfo, U = MsgKey::MsgId_Entity_UpdateEntity,
                M = MsgKey::MsgId_Mail_RecvSys, Bid = MsgKey::MsgId_Blackmarket_Aution;
  // Both veterans start with the same amount, so this value also serves for the second one further
  // down.
  const int32_t start = money(*first);
  std::vector<AuctionEntry> before;
  // The answer contains the list alone, without a player update, so nothing was charged; the check
  // here adds that no offer has disappeared.
  auto unchanged = [&](const std::vector<Message>& out) { EXPECT_EQ(auctionList(out[0]).size(), before.size()); };
  walk({{"the list", MsgKey::MsgId_Blackmarket_Open, {}, {L}, [&](const auto& out) {
           before = auctionList(out[0]);
           // Has to hold before the entries are used by index, here and in the refused steps.
           ASSERT_EQ(before.size(), 17u) << "one offer per blackmarket row";
           EXPECT_EQ(before[0].row, 1u);
           EXPECT_EQ(before[0].price, 5u) << "the starting price";
           EXPECT_EQ(before[0].name, "");
           // The offers do not end together: each ends a fixed time after the one before it.
           EXPECT_EQ(before[1].endTime - before[0].endTime, uint32_t(devserver::auctionworld::kStagger));
         }}});
  walk({
      {"a bid of the least raise",
       Bid,
       Body().i8(0).i32(6).i8(0).bytes(),
       {U, L},
       [&](const auto& out) {
         // The request holds the position in the list, the amount and whether it is a buyout. From
         // a starting price of 5 the bid of 6 is the least possible raise.
         const auto now = auctionList(out[1]);
         EXPECT_EQ(now[0].name, "老拍客");
         EXPECT_EQ(now[0].price, 6u);
         EXPECT_EQ(now[0].bids, 1u);
         EXPECT_EQ(money(*first), start - 6);
       }},
      {"the highest bidder again", Bid, Body().i8(0).i32(20).i8(0).bytes(), {L}, unchanged},
      {"below the least raise", Bid, Body().i8(1).i32(10).i8(0).bytes(), {L}, unchanged},
      {"a buyout off its price", Bid, Body().i8(1).i32(399).i8(1).bytes(), {L}, unchanged},
      {"a cut body", Bid, Body().i8(1).bytes(), {L}, unchanged},
      {"a position past the list", Bid, Body().i8(-1).i32(400).i8(1).bytes(), {L}, unchanged},
  });
  // Five refusals lie between, and the purse still lacks only the 6 of the held bid.
  EXPECT_EQ(money(*first), start - 6) << "refusals take nothing";

  // The first bidder loses his session here but keeps his bid and his diamonds in the store.
  const auto second = std::make_optional(enterAs("vetauction2", "新拍客"));
  walk({{"topped by another role",
         Bid,
         Body().i8(0).i32(7).i8(0).bytes(),
         {U, L},
         [&](const auto& out) {
           EXPECT_EQ(auctionList(out[1])[0].name, "新拍客");
           // The bid is held from the moment it is made, so being topped means getting the 6 back.
           // The first bidder is not in the game, so the store is what shows it.
           EXPECT_EQ(money(*first), start) << "the topped bid given back";
         }},
        {"a buyout",
         Bid,
         Body().i8(2).i32(500).i8(1).bytes(),
         {U, M, L},
         [&](const auto& out) {
           const auto now = auctionList(out[2]);
           // The sale ends the offer at once and a new round begins in the same place, without a
           // bidder and without bids.
           EXPECT_EQ(now[2].name, "") << "won, the offer starts again";
           EXPECT_EQ(now[2].bids, 0u);
           EXPECT_EQ(money(*second), start - 7 - 500);
           // A triple is the kind, the id and the number. The kind 1 is an item; the card won
           // below has the kind 0.
           EXPECT_EQ(accounts.role(second->userId)->mailbox.back().triples.front(),
                     (std::array<int32_t, 3>{1, 20204, 1}))
               << "the item in a mail";
         }},
        {"a bid at the buyout price", Bid, Body().i8(3).i32(600).i8(0).bytes(), {U, M, L}, [&](const auto&) {
           // A normal bid that reaches the buyout price ends the offer like a buyout, so the mail
           // comes with it.
           EXPECT_EQ(money(*second), start - 7 - 500 - 600);
         }}});

  // Three hours on, the first offer has ended with the second role on top: its goods wait in a mail and the
  // offer starts again.
  constexpr int32_t later = 1700000000 + 3 * 3600;
  // The same role returns with a clock three hours ahead. No timer has to run: the ended offer is
  // settled by the time the list is asked for.
  session = std::make_unique<devserver::GameSession>(accounts, pack, log, 4, [] { return later; });
  ASSERT_FALSE(send(MsgKey::MsgId_Login_Login, loginBody(second->userId)).empty());
  walk(
      {{"the list after the end", MsgKey::MsgId_Blackmarket_Open, {}, {L}, [&](const auto& out) {
          const auto now = auctionList(out[0]);
          EXPECT_EQ(now[0].name, "");
          // The new round is counted from the later clock, not from the end of the old one.
          EXPECT_EQ(now[0].endTime, uint32_t(later + devserver::auctionworld::kRunSeconds));
          EXPECT_EQ(accounts.role(second->userId)->mailbox.back().triples.front(), (std::array<int32_t, 3>{0, 1201, 1}))
              << "the card in a mail";
          // The 7 diamonds were taken when the bid was made, so winning costs nothing more.
          EXPECT_EQ(money(*second), start - 7 - 500 - 600) << "the held bid paid for it";
        }}});
}

}  // namespace
}  // namespace devservertest

#include "devserver/ArenaWorld.h"
#include "devserver/CardWorld.h"

namespace devservertest {
namespace {

// What the client hears and no screen asks for: a ladder player's climb is announced (548) and replaces the first
// target (549), which the next target list confirms; 308 and the push "formation" answer 309 with the role's
// formation 0 in the row form the client reads, a stranger's with an empty one; 882 answers the rush level of the
// asked player's lead card (the ladder's top leads a quality-16 card).
TEST_F(DevServerConformance, TheLadderNewsTheFormationAnswerAndRushLevelsAreSent) {
  // Nothing was requested: the deed is run as the push queue would run it and gives both messages.
  const auto news = devserver::pushevents::deed(devserver::pushevents::kLadder)(*session);
  ASSERT_EQ(ids(news), (std::vector<int32_t>{MsgKey::MsgId_Race_Announce, MsgKey::MsgId_Race_TargetChanged}));
  game::Order said(news[0].payload);
  EXPECT_NE(said.readUTF().find("登上竞技场第14名"), std::string::npos);
  game::Order changed(news[1].payload);
  // The index of the target comes first, then the row itself, whose first field is the player and
  // whose third is the rank.
  EXPECT_EQ(changed.readInt(), 0) << "the first target";
  const int32_t climber = changed.readInt();
  changed.readInt();
  EXPECT_EQ(changed.readInt(), 14) << "at the first target's rank";
  changed.readUTF(), changed.readInt(), changed.readByte(), changed.readInt();
  EXPECT_EQ(changed.bytesAvailable(), 0u) << "one row of 546's form";
  // The new neighbour comes from the ladder's last rank, so a player who was below the role now
  // stands above it.
  EXPECT_EQ(climber, devserver::arenaworld::ladderPlayer(devserver::arenaworld::kRanks).actorId) << "the ladder's foot";

  const auto me = role();
  // Reads the whole row but keeps just the position and the card. The list has no count and ends
  // with the body.
  const auto rows = [&](const Message& m) {
    game::Order o(m.payload);
    std::vector<std::pair<int32_t, int32_t>> out;  // position, card id
    while (o.bytesAvailable() > 0) {
      const int32_t pos = o.readByte(), card = o.readInt();
      o.readInt(), o.readInt(), o.readShort(), o.readShort(), o.readByte(), o.readByte();
      out.push_back({pos, card});
    }
    return out;
  };
  // The result serves twice: it is checked here, and its payload is what the request for the own
  // formation has to return.
  const Message own = devserver::pushevents::deed(devserver::pushevents::kFormation)(*session).at(0);
  EXPECT_EQ(own.id, MsgKey::MsgId_Formation_ResponseFormation);
  EXPECT_EQ(rows(own), (std::vector<std::pair<int32_t, int32_t>>{{4, 1101}})) << "the captain alone";
  const int32_t top = devserver::arenaworld::ladderPlayer(devserver::arenaworld::kTopPlayer).actorId;
  walk({
      {"the ladder after the climb",
       MsgKey::MsgId_Race_Enter,
       {},
       {MsgKey::MsgId_Race_UpdateRaceInfo, MsgKey::MsgId_Race_UpdateRaceTargets, MsgKey::MsgId_Race_UpdateRaceRecords},
       [&](const auto& out) {
         // The climb changed the neighbours only. The target list now starts with the player
         // announced above.
         EXPECT_EQ(i32Of(out[0]), devserver::arenaworld::kEntryRank) << "the role's own rank stays";
         EXPECT_EQ(i32Of(out[1]), climber);
       }},
      {"the own formation",
       MsgKey::MsgId_Formation_RequestFormation,
       Body().i32(me.actorId).i32(0).bytes(),
       {MsgKey::MsgId_Formation_ResponseFormation},
       [&](const auto& out) { EXPECT_EQ(out[0].payload, own.payload); }},
      {"a stranger's formation",
       MsgKey::MsgId_Formation_RequestFormation,
       Body().i32(4242).i32(0).bytes(),
       {MsgKey::MsgId_Formation_ResponseFormation},
       [](const auto& out) { EXPECT_TRUE(out[0].payload.empty()); }},
      {"a short formation request", MsgKey::MsgId_Formation_RequestFormation, Body().i32(me.actorId).bytes(), {}, {}},
      {"the ladder top's rush level",
       MsgKey::MsgId_Rush_Get,
       Body().i32(0).i32(top).bytes(),
       {MsgKey::MsgId_Rush_Get},
       [&](const auto& out) {
         // The answer repeats the asked player's id, so the client can assign it. The value is
         // compared with the server's own function and has to be above 0 as well.
         EXPECT_EQ(out[0].payload, Body().i32(top).i32(0).i32(devserver::cardworld::castRushLevel(top)).bytes());
         EXPECT_GT(devserver::cardworld::castRushLevel(top), 0) << "the label shows";
       }},
  });
}

// Accounts of the rights kind ("gm…", and veterans "vetgm…") carry chat-command rights in their player record, the
// others none; a command (282) is acknowledged with a system line.
TEST_F(DevServerConformance, RightsAccountsCarryChatCommandRights) {
  struct Kind {
    const char* account;
    const char* roleName;
    uint32_t right;
    bool veteran;
  } kinds[] = {{"gmtester", "权限甲", 1, false},
               {"vetgmtester", "权限乙", 1, true},
               {"vettester", "老兵丙", 0, true},
               {"tester", "新人丁", 0, false},
               {"vetsgm", "老兵戊", 0, true}};
  for (const auto& k : kinds) {
    const auto account = enterAs(k.account, k.roleName);
    ASSERT_FALSE(HasFailure());
    const auto r = *accounts.role(account.userId);
    game::Player p;
    // The record is built from the stored role and read by the client's own class, so the rights
    // are checked as the client receives them.
    game::Order created(devserver::script::gameEntry(r, pack, 1700000000)[1].payload);
    p.RefreshPlayer(created);
    EXPECT_EQ(p.Player_Right, k.right) << k.account;
    // The veteran preset and the rights are independent of each other, so the level is compared in
    // each case.
    EXPECT_EQ(p.Player_Level >= devserver::growthworld::kVeteranLevel, k.veteran) << k.account;
  }
  const std::string command = ":level 50";
  Body b;
  SessionFixture::text(b, command);
  // The session is that of the last account in the table, which has no rights; the command is
  // acknowledged all the same.
  const auto out = send(MsgKey::MsgId_Chat_SendCommand, b.bytes());
  ASSERT_EQ(ids(out), std::vector<int32_t>{MsgKey::MsgId_Chat_Recv});
  game::Order line(out[0].payload);
  EXPECT_EQ(line.readInt(), 4) << "the system channel";
  EXPECT_NE(line.readUTF().find(command), std::string::npos);
}

}  // namespace
}  // namespace devservertest
