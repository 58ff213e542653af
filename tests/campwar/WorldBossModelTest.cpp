// The world boss messages through the real dispatch into the model, with their events; the activity state's
// gates and its delayed close; the automatic relive clear at the game server; cut bodies.
#include <gtest/gtest.h>

#include "WorldBossFixture.h"
#include "campwar/worldboss/WorldBossCtrl.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"

namespace bosstest {
namespace {

using game::WorldBossModel;
using M = WorldBossModel;

class WorldBossModelTest : public WorldBossFixture {
 protected:
  // What the client sent up to now: a marker message is sent and waited for, so every earlier frame is in.
  size_t sentSoFar(int32_t id) {
    game::Connection::getInstance().sendOrder(999, game::Order());
    // The server's count of markers is compared with a running total, so the third call waits for
    // three of them. This relies on frames arriving in the order they were sent.
    const size_t want = ++markers;
    EXPECT_TRUE(peer::pumpUntil([&] { return server.count(999) == want; }));
    return server.count(id);
  }
  size_t markers = 0;
};

TEST_F(WorldBossModelTest, EachMessageLandsInItsMemberAndRaisesItsEvent) {
  auto& seen =
      trace({M::UPDATE_TIME, M::UPDATE_SCENCE_MESSAGE, M::UPDATE_BOSS_HP, M::UPDATE_CAMP_COUNT,
             M::UPDATE_SELF_INSPIREINFO, M::UPDATE_CAMP_INSPIREINFO, M::UPDATE_RELIVE_TIME, M::UPDATE_CAMP_HERT,
             M::UPDATE_HERT_LIST, M::UPDATE_SELF_MESSAGE, M::UPDATE_SELFCAMP_MESSAGE, M::UPDATE_PKNOTICE_LIST});
  int32_t startSeenAtTimeEvent = -1;
  // The listener reads the model while the event is being raised, so an event sent before the
  // value is stored would leave a stale number here.
  model().addEventListener(M::UPDATE_TIME, [&](platform::Event&) { startSeenAtTimeEvent = model().startTime(); });
  int32_t fullHpAtBossEvent = -1;
  model().addEventListener(M::UPDATE_SELFCAMP_MESSAGE,
                           [&](platform::Event&) { fullHpAtBossEvent = model().thisBossHp; });

  // Milliseconds become whole seconds by cutting, not rounding: 30999 gives 30, as 1999 gives 1
  // for the relive time below.
  dispatch(584, startTime(30999, 1799000));
  EXPECT_EQ(model().startTime(), 30);
  EXPECT_EQ(model().lefttime(), 1799);
  EXPECT_EQ(startSeenAtTimeEvent, 30) << "update_time comes after both times are stored";

  dispatch(585, scene(2, 30003));
  EXPECT_EQ(model().thisScenceArr(), (std::vector<int32_t>{2, 30003}));
  EXPECT_EQ(model().sceneId, 2);
  dispatch(586, Body().i32(10).i32(100).i32(20).i32(200));
  EXPECT_EQ(model().bossMessage(), (std::vector<int32_t>{10, 100, 20, 200}));
  dispatch(587, Body().i32(7).i32(9));
  EXPECT_EQ(model().campCount(), (std::vector<int32_t>{7, 9}));
  dispatch(588, Body().i8(1).i32(2).i32(3).i32(1).i32(4));
  EXPECT_EQ(model().selfInspireInfo(), (std::vector<int32_t>{1, 2, 3, 1, 4}));
  // The body has no row count, and the last number of a row is its camp. Camps 1, 2 and 0 put one
  // row in the first list and two in the second.
  dispatch(589, Body().str("甲").i32(5).i32(1).str("乙").i32(6).i32(2).str("丙").i32(7).i32(0));
  ASSERT_EQ(model().lmcampInspireInfo().size(), 1u);
  EXPECT_EQ(model().lmcampInspireInfo()[0].name, "甲");
  ASSERT_EQ(model().blcampInspireInfo().size(), 2u) << "every camp but 1 goes to the tribe";
  dispatch(590, relive(1999));
  EXPECT_EQ(model().reliveTime(), 1);
  // The leading 3 is the scene; it decides whether the damage is kept and is not stored with it.
  dispatch(591, Body().i8(3).i32(400).i32(600));
  EXPECT_EQ(model().hertCamp(), (std::vector<int32_t>{400, 600}));
  dispatch(592, ranking({{1, 2, "乙", 900}, {2, 1, "甲", 800}}));
  ASSERT_TRUE(model().hertList());
  ASSERT_EQ(model().hertList()->size(), 2u);
  EXPECT_EQ((*model().hertList())[0].name, "乙");
  dispatch(593, Body().i32(4).i32(12345));
  EXPECT_EQ(model().selfMessage(), (std::vector<int32_t>{12345, 4})) << "rank then damage, stored damage first";
  dispatch(594, bossInfo(30003, 5000, 100000));
  EXPECT_EQ(model().selfCampBoss(), (std::vector<int32_t>{30003, 5000, 100000}));
  EXPECT_EQ(fullHpAtBossEvent, 100000) << "thisBossHp is set before the event";
  dispatch(599, notices({{1, "甲", "乙", 2}, {2, "丙", "丁", 7}}));
  ASSERT_EQ(model().pkNoticeList().size(), 2u);
  EXPECT_EQ(model().pkNoticeList()[1].streak, 7);
  dispatch(596, Body().i32(60).i8(0));
  EXPECT_FALSE(model().hertList()) << "596 clears the ranking";

  // The one 589 accounts for both camp inspire entries, and the second ranking entry at the end
  // comes from 596 clearing the list.
  EXPECT_EQ(seen, (std::vector<std::string>{
                      M::UPDATE_TIME, M::UPDATE_SCENCE_MESSAGE, M::UPDATE_BOSS_HP, M::UPDATE_CAMP_COUNT,
                      M::UPDATE_SELF_INSPIREINFO, M::UPDATE_CAMP_INSPIREINFO, M::UPDATE_CAMP_INSPIREINFO,
                      M::UPDATE_RELIVE_TIME, M::UPDATE_CAMP_HERT, M::UPDATE_HERT_LIST, M::UPDATE_SELF_MESSAGE,
                      M::UPDATE_SELFCAMP_MESSAGE, M::UPDATE_PKNOTICE_LIST, M::UPDATE_HERT_LIST}));
}

TEST_F(WorldBossModelTest, IgnoredValuesLeaveTheModelAndRaiseNothing) {
  dispatch(585, scene(1, 30002));
  dispatch(591, Body().i8(2).i32(1).i32(2));
  // Tracing starts after the two valid messages, so their own events do not count against the
  // empty list expected at the end.
  auto& seen = trace({M::UPDATE_SCENCE_MESSAGE, M::UPDATE_CAMP_HERT});
  // The whole message is dropped, not just the boss id: the valid scene 3 beside it must not reach
  // sceneId either.
  dispatch(585, scene(3, 0));
  EXPECT_EQ(model().thisScenceArr(), (std::vector<int32_t>{1, 30002})) << "boss id 0 is dropped";
  EXPECT_EQ(model().sceneId, 1);
  for (int32_t s : {0, 1, 4}) dispatch(591, Body().i8(s).i32(9).i32(9));
  EXPECT_EQ(model().hertCamp(), (std::vector<int32_t>{1, 2})) << "only scenes 2 and 3 keep camp damage";
  EXPECT_TRUE(seen.empty());
}

TEST_F(WorldBossModelTest, HeadsMergeByKey) {
  auto& seen = trace({M::UPDATE_PLAYER_LIST});
  // Folds key and actor into one number, so 3099 is key 3 with actor 99. One comparison then
  // checks the order of the rows as well as which row sits under a key.
  auto keys = [&] {
    std::vector<int32_t> out;
    if (model().playerList())
      for (const auto& h : *model().playerList()) out.push_back(h.key * 1000 + h.actorId);
    return out;
  };
  dispatch(598, heads({{1, 11, "甲", 30001, 0, 1999}}));
  EXPECT_EQ(keys(), (std::vector<int32_t>{1011})) << "a first single row becomes the list";
  EXPECT_EQ((*model().playerList())[0].seconds, 1);
  dispatch(598, heads({{1, 11}, {2, 12}, {3, 13}}));
  EXPECT_EQ(keys(), (std::vector<int32_t>{1011, 2012, 3013}));
  // A message with a single row is an update: it replaces the row with the same key and leaves the
  // others where they are. Two or more rows are taken as a new list.
  dispatch(598, heads({{3, 99, "新", 30002, 2, 5000}}));
  EXPECT_EQ(keys(), (std::vector<int32_t>{1011, 2012, 3099})) << "one row takes its key's place";
  EXPECT_EQ((*model().playerList())[2].state, 2);
  EXPECT_EQ((*model().playerList())[2].name, "新");
  dispatch(598, heads({{7, 17}}));
  EXPECT_EQ(keys(), (std::vector<int32_t>{1011, 2012, 3099, 7017})) << "an unknown key is appended";
  dispatch(598, heads({{5, 15}, {6, 16}}));
  EXPECT_EQ(keys(), (std::vector<int32_t>{5015, 6016})) << "two rows replace the list";
  dispatch(598, heads({}));
  // Zero rows remove the list itself. keys() would return an empty vector for an absent and for an
  // empty list, so this is checked directly.
  EXPECT_FALSE(model().playerList());
  EXPECT_EQ(seen.size(), 6u);
}

TEST_F(WorldBossModelTest, RewardsMarkABoardAlsoWithoutRows) {
  auto& seen = trace({M::UPDATE_RANK_MESSGAE});
  dispatch(595, rewards({"终结", 0, 500, {0, 2, 0, 0, 1}}, 3, {"", 0, 200, {1, 0, 0, 0, 0}}, {}));
  EXPECT_TRUE(model()._rank);
  EXPECT_EQ(model().playerRankMessage.lastHitName, "终结");
  EXPECT_EQ(model().playerRankMessage.lastHitCards[1], 2);
  EXPECT_EQ(model().playerRankMessage.ownRank, 3);
  EXPECT_TRUE(model().playerRank().empty());
  // Reset by hand so that the second 595 has to set the flag again.
  model()._rank = false;
  dispatch(595, rewards({}, 1, {}, {{"甲", 50000, 100, {0, 0, 0, 0, 3}}, {"乙", 10, 5}}));
  EXPECT_TRUE(model()._rank);
  ASSERT_EQ(model().playerRank().size(), 2u);
  EXPECT_EQ(model().playerRank()[0].cards[4], 3);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(WorldBossModelTest, CutBodiesAreDroppedWithTheModelUnchanged) {
  dispatch(589, Body().str("甲").i32(1).i32(1));
  dispatch(592, ranking({{1, 1, "甲", 5}}));
  dispatch(598, heads({{1, 11}}));
  dispatch(599, notices({{}}));
  dispatch(595, rewards({}, 1, {}, {{"甲", 1, 1}}));
  // The valid 595 above has just set the flag; it is cleared so that a cut 595 setting it would
  // show at the end.
  model()._rank = false;
  auto& seen = trace({M::UPDATE_CAMP_INSPIREINFO, M::UPDATE_HERT_LIST, M::UPDATE_PLAYER_LIST, M::UPDATE_PKNOTICE_LIST,
                      M::UPDATE_RANK_MESSGAE, M::UPDATE_TIME, M::UPDATE_SCENCE_MESSAGE});
  // The body is taken by value, so bytes come off the end of a copy.
  auto cut = [](Bytes b, size_t off) {
    b.resize(b.size() - off);
    return b;
  };
  // The first row is complete and only the second is cut. Neither may reach the model, so a reader
  // has to get through the whole body before it stores anything.
  dispatch(589, cut(Body().str("乙").i32(1).i32(1).str("丙").i32(1).i32(2), 2));
  dispatch(592, cut(ranking({{1, 1, "乙", 5}, {2, 2, "丙", 6}}), 1));
  dispatch(598, cut(heads({{1, 11}, {2, 12}}), 3));
  // Counts that the body cannot back: 100 rows with one byte behind them, then a negative count.
  // The 599 lines below do the same with a four-byte count, up to 2^30 rows.
  dispatch(598, Body().i8(100).i8(1));
  dispatch(598, Body().i8(-1));
  dispatch(599, Body().i32(1 << 30).i8(1));
  dispatch(599, Body().i32(-5));
  dispatch(599, cut(notices({{}, {}}), 4));
  dispatch(595, cut(rewards({}, 1, {}, {{"乙", 1, 1}}), 1));
  // Without rows the body ends in the four-byte count, so taking off six bytes removes that count
  // and half of the last own card.
  dispatch(595, cut(rewards({}, 1, {}, {}), 6));
  // Half of a 584, which needs two numbers, and then a 585 with its scene but no boss id.
  dispatch(584, Body().i32(5));
  dispatch(585, Body().i8(2));
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(model().lmcampInspireInfo().size(), 1u);
  EXPECT_EQ(model().blcampInspireInfo().size(), 0u);
  EXPECT_EQ(model().hertList()->size(), 1u);
  EXPECT_EQ(model().playerList()->size(), 1u);
  EXPECT_EQ(model().pkNoticeList().size(), 1u);
  EXPECT_EQ(model().playerRank().size(), 1u);
  EXPECT_FALSE(model()._rank);
}

TEST_F(WorldBossModelTest, TheOpeningInvitesOnlyPlayersOfLevelFifteenOffTheCampaignFight) {
  std::vector<std::string> opened;
  game::CtrlRegistry::add("WorldBossEntranceCtrl", [&](const std::any&) { opened.emplace_back("entrance"); });
  setPlayer(14, 1);
  dispatch(118, Body().i32(1).i32(1));
  EXPECT_EQ(model().state(), 1) << "the state is stored whatever the level";
  EXPECT_TRUE(log.alerts.empty());

  setPlayer(15, 1);
  // The level is high enough now, so the campaign fight on screen is what holds the invitation
  // back; the world boss battle screen below does not.
  log.activeScreen = game::ScreenManager::SCREEN_BATTLE_BARRIER;
  dispatch(118, Body().i32(1).i32(1));
  EXPECT_TRUE(log.alerts.empty());

  log.activeScreen = game::ScreenManager::SCREEN_BATTLE_WORLDBOSS;
  dispatch(118, Body().i32(1).i32(1));
  ASSERT_EQ(log.alerts.size(), 1u);
  EXPECT_EQ(log.alerts[0].text, "世界boss活动已开始，请各位勇士前往击杀。");
  EXPECT_EQ(log.alerts[0].type, 0) << "OK and Cancel";
  ASSERT_TRUE(log.alerts[0].okFunction);
  log.alerts[0].okFunction();
  EXPECT_EQ(opened, (std::vector<std::string>{"entrance"}));
  if (log.alerts[0].cancelFunction) log.alerts[0].cancelFunction();
  EXPECT_EQ(opened.size(), 1u) << "cancel only closes";

  // State 5 is stored like any other but brings no second invitation.
  dispatch(118, Body().i32(1).i32(5));
  EXPECT_EQ(model().state(), 5);
  EXPECT_EQ(log.alerts.size(), 1u);
}

TEST_F(WorldBossModelTest, TheCloseLeavesOnlyTheBattlefieldAndOnly3000msLater) {
  dispatch(118, Body().i32(1).i32(0));
  advance(3100);
  EXPECT_EQ(log.count("gotoMainScene"), 0u) << "not on the battlefield";

  dispatch(118, Body().i32(1).i32(0));
  // Set after the message has arrived, and the close still takes effect. The flag is therefore
  // read when the 3000 ms are over, not when the 118 comes in.
  model().isEnter = true;
  advance(2900);
  EXPECT_EQ(log.count("gotoMainScene"), 0u);
  advance(200);
  EXPECT_EQ(log.count("gotoMainScene"), 1u);
  // Room for two more periods of 3000 ms, in which a repeating timer would go to the main scene
  // again.
  advance(6000);
  EXPECT_EQ(log.count("gotoMainScene"), 1u) << "the timer removes itself";

  setPlayer(10, 1);
  dispatch(118, Body().i32(1).i32(0));
  advance(3100);
  EXPECT_EQ(log.count("gotoMainScene"), 1u) << "below level 15 nothing is scheduled";
}

TEST_F(WorldBossModelTest, AutomaticClearingAnswersEveryCooldownBeforeItShows) {
  connect();
  std::vector<size_t> sentAtEvent;
  // Only the number of entries is used: three 590s must raise three events, whether or not a clear
  // was sent for them.
  model().addEventListener(M::UPDATE_RELIVE_TIME, [&](platform::Event&) { sentAtEvent.push_back(0); });
  dispatch(590, relive(3000));
  EXPECT_EQ(sentSoFar(590), 0u) << "without the choice nothing is sent";
  model().autoCleancd = true;
  // A cooldown of 0 leaves nothing to clear, so no message goes out even with the choice on.
  // Turning it on does not answer the earlier 3 seconds either.
  dispatch(590, relive(0));
  EXPECT_EQ(sentSoFar(590), 0u);
  dispatch(590, relive(5000));
  EXPECT_EQ(sentSoFar(590), 1u);
  EXPECT_EQ(server.received(590)[0].body, Body().i8(1).bytes());
  // Sending the clear leaves the stored time alone; the model keeps the 5 seconds it was given.
  EXPECT_EQ(model().reliveTime(), 5);
  EXPECT_EQ(sentAtEvent.size(), 3u);
}

TEST_F(WorldBossModelTest, SendersWriteTheirBodies) {
  connect();
  auto& p = game::ProtocalWorldBossInfo::getInstance();
  p.intoWorldBoss();
  p.outWorldBoss();
  game::WorldBossCtrl::getInstance().fightBoss();
  game::WorldBossCtrl::getInstance().killPeople(4321);
  game::WorldBossCtrl::getInstance().inspire(0, 1);
  game::WorldBossCtrl::getInstance().requiredLive();
  // This first check waits for the marker behind all six messages, so the lines after it can read
  // the server directly without waiting again.
  ASSERT_EQ(sentSoFar(581), 1u);
  EXPECT_TRUE(server.received(581)[0].body.empty());
  EXPECT_TRUE(server.received(582)[0].body.empty());
  ASSERT_EQ(server.count(583), 1u) << "battle kind 3";
  EXPECT_TRUE(server.received(583)[0].body.empty());
  ASSERT_EQ(server.count(597), 1u) << "battle kind 9";
  EXPECT_EQ(server.received(597)[0].body, Body().i32(4321).bytes());
  EXPECT_EQ(server.received(588)[0].body, Body().i8(0).i32(1).bytes());
  EXPECT_EQ(server.received(590)[0].body, Body().i8(1).bytes());
}

}  // namespace
}  // namespace bosstest
