/*
 * Feeds battle messages by id to the wired router and checks which kind's controller is asked or
 * played, what the scene model holds afterwards and which hooks fire. Setup installs the wiring,
 * then registers logging controllers and a navigator with empty screens, so a test reads the
 * outcome from one ordered log. Requests go out through the scene controller, while reports and
 * refusals come in through dispatch. Both sides share one scene model, so the order of requests,
 * messages and screen changes within a test matters.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BattleHooks.h"
#include "battle/BattleRewardCtrl.h"
#include "battle/BattleSceneCtrl.h"
#include "battle/BattleSceneModel.h"
#include "battle/BattleWiring.h"
#include "battle/ProtocalBattleReport.h"
#include "platform/display/DisplayObjectContainer.h"
#include "shell/root/GameNavigator.h"
#include "shell/startup/Global.h"

namespace battletest {
namespace {

using game::BattleSceneCtrl;
using game::BattleSceneModel;

// A kind controller that notes what the router asks of it.
struct Recording : game::IBattleKindCtrl {
  // Borrowed from the fixture, so controllers of different kinds append to one sequence. The
  // vector must outlive them.
  std::vector<std::string>* log;
  int kind;
  Recording(std::vector<std::string>* l, int k) : log(l), kind(k) {}
  void requestReport(const std::any& param) override {
    // The pointer form of any_cast gives null rather than throwing when the parameter is empty or
    // not exactly an int. The log then shows "-", as for a request made without arguments.
    const int* n = std::any_cast<int>(&param);
    log->push_back("request " + std::to_string(kind) + " " + (n ? std::to_string(*n) : "-"));
  }
  void handlerReport() override { log->push_back("play " + std::to_string(kind)); }
};

class Router : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    game::BattleWiring::install();
    // Stops at 10 on purpose: the tests use 11 as a kind without a controller.
    for (int kind = 0; kind <= 10; ++kind)
      BattleSceneCtrl::registerKind(kind, [this, kind] { return std::make_shared<Recording>(&log, kind); });
    auto nav = std::make_shared<game::GameNavigator>();
    for (const char* id : {"MAINUI_SCREEN", "SCREEN_BATTLE_PVP", "SCREEN_BATTLE_REPORT"})
      nav->addScreen(id, [] { return std::make_shared<platform::DisplayObjectContainer>(); });
    game::Global::navigator = nav;
    // A borrowed pointer. Global::navigator keeps the object alive once nav goes out of scope, so
    // this is valid until TearDown resets it.
    navigator = nav.get();
  }
  void TearDown() override {
    game::Global::navigator.reset();
    BattleFixture::TearDown();
  }
  BattleSceneModel& model() { return game::ModenManager::getInstance().initBattleSceneModel(); }
  // Builds a body for message 145. The barrier id decides the kind, for example 9999 gives kind 1,
  // and the goddess at 19 supplies the fury of 40 that the model later reports as left fury.
  static std::vector<uint8_t> report(int barrier, int result = 1) {
    return game::BattleReportWriter::fromText("header ver=7 result=" + std::to_string(result) +
                                              " barrierId=" + std::to_string(barrier) +
                                              "\ngoddess pos=19 id=109 fury=40\nskill src=19 id=1\n");
  }
  std::vector<std::string> log;
  platform::ScreenNavigator* navigator = nullptr;
};

TEST_F(Router, AReportIsHeldAnnouncedAndPlayedByItsKindsController) {
  auto& held = listenOn(model(), BattleSceneModel::UPDATE_REPORT_INFO);
  dispatch(145, report(9999));
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(model().battleReport()->reportHead->barrierId, 9999);
  EXPECT_EQ(log, (std::vector<std::string>{"play 1"}));
  EXPECT_EQ(model().getCurBout(), 1);
  EXPECT_EQ(model().leftGodFury, 40);
  EXPECT_EQ(model().getCurBattleBarrier(), 0);
  EXPECT_FALSE(game::BattleWiring::isFailed());
  // A body cut short is dropped: nothing is held anew, nothing plays.
  auto cut = report(9998);
  cut.resize(9);
  dispatch(145, cut);
  EXPECT_EQ(held.size(), 1u);
  // Kind 11 is held and not played.
  dispatch(145, report(9991, 0));
  EXPECT_EQ(held.size(), 2u);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_TRUE(game::BattleWiring::isFailed());
}

// A pending request decides the kind of the next report. After asking kind 6, an incoming 9999 is
// held as 8888 and played by kind 6, not by kind 1.
TEST_F(Router, RequestsGoToTheKindAskedAndStoredReportsPlayWithForcedIds) {
  BattleSceneCtrl::getInstance().requestReport(7, 6);
  dispatch(145, report(9999));
  EXPECT_EQ(model().battleReport()->reportHead->barrierId, 8888);
  BattleSceneCtrl::getInstance().requestReport(3, 7);
  dispatch(145, report(10001));
  EXPECT_EQ(model().battleReport()->reportHead->barrierId, 8887);
  BattleSceneCtrl::getInstance().requestReport();  // the kind of the report held
  BattleSceneCtrl::getInstance().requestReport({}, 11);
  EXPECT_EQ(log, (std::vector<std::string>{"request 6 7", "play 6", "request 7 3", "play 7", "request 7 -"}));
}

TEST_F(Router, ReportsQueuedOnTheLastWaveComeOutOnePerTransitionToAnotherScreen) {
  dispatch(145, report(9999));
  navigator->showScreen("SCREEN_BATTLE_PVP");
  log.clear();
  dispatch(145, report(9999));
  dispatch(145, report(9995));
  EXPECT_EQ(log, (std::vector<std::string>{}));
  EXPECT_TRUE(model().hasCacheReport());
  // Leaving for the report screen releases nothing; the next move to the main screen plays the
  // first queued report, and the second stays queued.
  navigator->showScreen("SCREEN_BATTLE_REPORT");
  EXPECT_TRUE(log.empty());
  navigator->showScreen("MAINUI_SCREEN");
  EXPECT_EQ(log, (std::vector<std::string>{"play 1"}));
  navigator->showScreen("SCREEN_BATTLE_PVP");
  navigator->showScreen("MAINUI_SCREEN");
  EXPECT_EQ(log, (std::vector<std::string>{"play 1", "play 3"}));
  EXPECT_FALSE(model().hasCacheReport());
}

TEST_F(Router, ARefusedFightIsAskedAgainAsItWasAsked) {
  std::vector<int64_t> cooldowns;
  game::BattleHooks::instance().cooldown = [&](int64_t ms) { cooldowns.push_back(ms); };
  dispatch(145, report(10001));
  log.clear();
  BattleSceneCtrl::getInstance().requestReport(42, 1);
  model().addRequestReportState();
  auto failed = [](int code, int ms) {
    peer::Body b;
    b.i32(code);
    // Only code -3 carries a wait, so a -1 body ends after the code.
    if (code == -3) b.i32(ms);
    return b.bytes();
  };
  dispatch(153, failed(-3, 12000));
  EXPECT_FALSE(model().getRequestReportState());
  // The hook gets the refused wait plus 5000 ms: 12000 + 5000 = 17000.
  EXPECT_EQ(cooldowns, (std::vector<int64_t>{17000}));
  advance(2000);
  dispatch(153, failed(-3, 1000));  // cancels the first retry, schedules its own
  advance(2000);
  EXPECT_EQ(log, (std::vector<std::string>{"request 1 42"}));
  // This brings the time since the second refusal to 3100 ms. The retry falls between 2000 and
  // 3100 ms and repeats both kind 1 and parameter 42.
  advance(1100);
  EXPECT_EQ(log, (std::vector<std::string>{"request 1 42", "request 1 42"}));
  advance(6000);
  EXPECT_EQ(log.size(), 2u);
  dispatch(153, failed(-3, 0));
  // A -1 refusal schedules no retry and leaves none pending from the -3 just before it.
  dispatch(153, failed(-1, 0));
  advance(4000);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_FALSE(game::ProtocalBattleReport::getInstance().retryPending());
}

TEST_F(Router, CampaignListsRevivesBoxesAndLoot) {
  std::vector<std::string> got;
  int boxes = 0;
  game::BattleHooks::instance().setEnterNumList = [&](int32_t kind, std::vector<std::string> list) {
    got = list;
    // Puts the kind in front so that one comparison covers both hook arguments. The string "0120"
    // arrives split into single characters.
    got.insert(got.begin(), std::to_string(kind));
  };
  game::BattleHooks::instance().selectBoxChange = [&] { ++boxes; };
  auto& revived = listenOn(model(), BattleSceneModel::CARD_REVIVE);
  peer::Body list;
  list.i8(3).str("0120");
  dispatch(146, list.bytes());
  EXPECT_EQ(got, (std::vector<std::string>{"3", "0", "1", "2", "0"}));
  // An empty revive body raises no event; with one byte, that byte is the position.
  dispatch(307, {});
  EXPECT_TRUE(revived.empty());
  dispatch(307, {4});
  ASSERT_EQ(revived.size(), 1u);
  EXPECT_EQ(std::any_cast<BattleSceneModel::CardRevive>(revived[0]).pos, 4);
  dispatch(169, {0});
  dispatch(169, {1});
  EXPECT_EQ(boxes, 1);
  // No expectation follows these: they only have to be taken without upsetting the loot message
  // after them.
  for (int id : {151, 152, 158}) dispatch(id, {1, 2, 3});
  dispatch(149, game::BattleLootWriter::fromText("loot countDown=3 boxes=5\nline type=0 num=1 id=101\n"));
  auto packer = game::BattleRewardCtrl::getInstance().rewardPacker();
  ASSERT_TRUE(packer);
  EXPECT_TRUE(packer->hasReward());
  EXPECT_EQ(packer->countDown, 3);
}

}  // namespace
}  // namespace battletest
