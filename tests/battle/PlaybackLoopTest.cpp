#include <gtest/gtest.h>

#include "PlaybackFixture.h"
#include "battle/BattleHooks.h"
#include "battle/BattleRewardCtrl.h"
#include "cards/CardLayoutCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/settings/CookiesManager.h"

namespace battletest {
namespace {

// An arena fight (kind 1) of full formations and the steps given.
std::string pvp(const std::string& steps, int result = 1) {
  std::string t = "header ver=7 result=" + std::to_string(result) + " barrierId=9999\n";
  for (int pos : {0, 4, 13, 12, 14}) t += "card pos=" + std::to_string(pos) + " id=101 hp=500 maxHp=500\n";
  return t + steps;
}
// A campaign wave (kind 0) of stage 10001.
std::string wave(const std::string& steps, int result = 1) {
  return "header ver=7 result=" + std::to_string(result) +
         " barrierId=10001\ncard pos=4 id=101 hp=500 maxHp=500\ncard pos=13 id=110 hp=500 maxHp=500\n" + steps;
}

class Loop : public PlaybackFixture {
 protected:
  void speed(int level) { game::CookiesManager::getInstance().setObject("game_speed", platform::Value(level)); }
  // Steps until the fight of the report has completed.
  bool toCompletion(int64_t ms = 60000) {
    return stepUntil([&] { return ctrl() && ctrl()->completed(); }, ms);
  }
  size_t countOf(int32_t id) const {
    return static_cast<size_t>(std::count_if(sends.begin(), sends.end(), [&](const Sent& s) { return s.id == id; }));
  }
};

// Two in-place casts: the second starts one gap (200 / level ms) after the first has finished, and a level
// changed during the fight counts from the next frame on.
TEST_F(Loop, TheGapBetweenStepsFollowsTheSpeedLevel) {
  for (int level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    screenLog = {};
    speed(level);
    arrive(
        pvp("skill src=4 id=203\ndamage src=13 hp=-10 flags=0\nskill src=4 id=203\ndamage src=13 hp=-10 "
            "flags=0\n"));
    ASSERT_TRUE(stepUntil([&] { return ctrl() && ctrl()->completed(); }, 20000));
    const int64_t first = screenLog.timeOf("anim 4 7"), second = screenLog.timeOf("anim 4 7", 1);
    ASSERT_GE(first, 0);
    EXPECT_GE(second - first, 200 / level);
    EXPECT_LT(second - first, 200 / level + 17);  // within a frame
    nav->showScreen("MAINUI_SCREEN");
    game::GameConfig::preScreen.reset();
  }
  // Mid-fight: level 1 when the first step ends, level 3 a frame later.
  screenLog = {};
  speed(1);
  arrive(pvp("skill src=4 id=203\ndamage src=13 hp=-10 flags=0\nskill src=4 id=203\ndamage src=13 hp=-10 flags=0\n"));
  ASSERT_TRUE(stepUntil([&] { return screenLog.has("anim 4 7"); }));
  advance(16, 16);
  speed(3);
  ASSERT_TRUE(stepUntil([&] { return screenLog.count("anim 4 7") == 2; }));
  EXPECT_LT(screenLog.timeOf("anim 4 7", 1) - screenLog.timeOf("anim 4 7"), 100);
}

TEST_F(Loop, TheNextStepWaitsForTheCasterToWalkHome) {
  times.walk = 3000;
  speed(3);
  arrive(pvp("skill src=4 id=201\ndamage src=13 hp=-10 flags=0\nskill src=4 id=203\ndamage src=13 hp=-10 flags=0\n"));
  ASSERT_TRUE(toCompletion());
  // Out 3000 ms, then home 3000 ms: the in-place cast comes once the walker is back.
  EXPECT_GE(screenLog.timeOf("anim 4 7", 1) - screenLog.timeOf("back 4"), 3000);
}

// The completion waits for the last enemy's death animation and the start of its drop's flight, not longer.
TEST_F(Loop, TheEndWaitsForDeathsAndDropsOfTheEnemy) {
  times.death = 1000;
  times.drop = 200;
  arrive(pvp("skill src=4 id=203\ndamage src=13 hp=-500 flags=0\ndeath src=13\ndropcard src=13 id=110\n"));
  ASSERT_TRUE(toCompletion());
  ASSERT_EQ(countOf(142), 1u);
  EXPECT_TRUE(sends.back().waits);
  const int64_t died = screenLog.timeOf("death 13");
  const int64_t completedAt = nowMs();
  EXPECT_GE(completedAt - died, 1200);
  EXPECT_LT(completedAt - died, 1200 + 17);
}

// Skip during a gap: one completion, every death of the report shown; the waiting step never runs.
TEST_F(Loop, SkipDuringAGapCompletesOnceWithTheFinalDeaths) {
  times.walk = 0;
  arrive(
      pvp("skill src=4 id=203\ndamage src=13 hp=-10 flags=0\nskill src=4 id=203\ndamage src=12 hp=-600 "
          "flags=0\ndeath src=12\nskill src=4 id=203\ndamage src=14 hp=-600 flags=0\ndeath src=14\n"));
  ASSERT_TRUE(stepUntil([&] { return screenLog.has("anim 4 7"); }));
  ctrl()->jumpReport();
  ctrl()->jumpReport();
  advance(2000, 16);
  EXPECT_EQ(countOf(142), 1u);
  EXPECT_EQ(screenLog.count("anim 4 7"), 1u);
  EXPECT_TRUE(screen()->figure(12)->getDeath());
  EXPECT_TRUE(screen()->figure(14)->getDeath());
  EXPECT_FALSE(screen()->figure(13)->getDeath());
  EXPECT_TRUE(screenLog.has("removeAllBuff"));
}

// Pause during a skill: the loop stops after it; resume plays the next one after one gap.
TEST_F(Loop, PauseStopsAfterTheStepUnderWayAndResumeGoesOn) {
  speed(1);
  times.walk = 500;
  arrive(pvp("skill src=4 id=201\ndamage src=13 hp=-10 flags=0\nskill src=4 id=203\ndamage src=13 hp=-10 flags=0\n"));
  ASSERT_TRUE(stepUntil([&] { return screenLog.has("walk single 4>13"); }));
  model().setIsPauseState(true);
  advance(5000, 16);
  EXPECT_EQ(screenLog.count("anim 4 7"), 1u);
  EXPECT_FALSE(ctrl()->completed());
  model().setIsPauseState(false);
  const int64_t resumed = nowMs();
  ctrl()->playNextSkillAction();
  ASSERT_TRUE(toCompletion());
  EXPECT_GE(screenLog.timeOf("anim 4 7", 1) - resumed, 200);
  EXPECT_LT(screenLog.timeOf("anim 4 7", 1) - resumed, 217);
}

// The replay copy plays again from its start on the same screen.
TEST_F(Loop, ReplayPlaysTheCopyAgainOnTheSameScreen) {
  game::GameConfig::isWindow = true;  // the internal test setting keeps a replay copy
  arrive(pvp("skill src=4 id=203\ndamage src=13 hp=-10 flags=0\n"));
  ASSERT_TRUE(toCompletion());
  auto* first = screen();
  ctrl()->replayReport();
  ASSERT_TRUE(toCompletion());
  EXPECT_EQ(screen(), first);
  EXPECT_EQ(screenLog.count("anim 4 7"), 2u);
  EXPECT_EQ(countOf(142), 2u);
  // Replayed again during its entrance: the entrance cut short starts nothing, the copy plays once.
  ctrl()->replayReport();
  ctrl()->replayReport();
  ASSERT_TRUE(toCompletion());
  advance(3000, 16);
  EXPECT_EQ(screenLog.count("anim 4 7"), 3u);
  EXPECT_EQ(countOf(142), 3u);
}

// One shake per step with a critical, however many; none with "shut_shake" stored as true.
TEST_F(Loop, AStepWithCriticalsShakesTheScreenOnce) {
  const std::string steps =
      "skill src=4 id=203\ndamage src=13 hp=-10 flags=1\ndamage src=12 hp=-10 flags=1\n"
      "skill src=4 id=203\ndamage src=13 hp=-10 flags=0\n";
  arrive(pvp(steps));
  ASSERT_TRUE(stepUntil([&] { return screenLog.has("anim 4 7"); }));
  EXPECT_TRUE(ctrl()->isShaking());
  ASSERT_TRUE(toCompletion());
  advance(500, 16);
  EXPECT_FALSE(ctrl()->isShaking());
  // A shake cut short by leaving the screen does not keep the next fight from shaking.
  nav->showScreen("MAINUI_SCREEN");
  game::GameConfig::preScreen.reset();
  arrive(pvp(steps));
  ASSERT_TRUE(stepUntil([&] { return screenLog.count("anim 4 7") == 3; }));
  EXPECT_TRUE(ctrl()->isShaking());

  nav->showScreen("MAINUI_SCREEN");
  game::GameConfig::preScreen.reset();
  game::CookiesManager::getInstance().setObject("shut_shake", platform::Value(true));
  screenLog = {};
  arrive(pvp(steps));
  ASSERT_TRUE(stepUntil([&] { return screenLog.has("anim 4 7"); }));
  EXPECT_FALSE(ctrl()->isShaking());
  EXPECT_TRUE(ctrl()->shutShakeScreen());
}

// The campaign's and the tower's end of a wave, by rest option, auto-fight, result and wave.
TEST_F(Loop, TheWaveDecisionFollowsRestAutoFightAndTheResult) {
  struct Case {
    const char* what;
    int kind;
    bool rest, autoFight;
    int result;
    int wave;  // the wave index the report plays as
    bool controls;
    const char* last;  // the screen's last call
    size_t requests;   // 141 or 161 sent at the end
  };
  const std::vector<Case> cases = {
      {"rest, first wave won", 0, true, false, 1, 0, true, "lock 0", 0},
      {"rest and auto", 0, true, true, 1, 0, false, "clearEnemy", 1},
      {"no rest, second wave", 0, false, false, 1, 1, false, "clearEnemy", 1},
      {"no rest, last wave", 0, false, false, 1, 2, false, "clearEnemy", 0},
      {"lost", 0, true, false, 0, 0, false, "lock 1", 0},
      {"tower ignores auto", 2, true, true, 1, 0, true, "lock 0", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    nav->showScreen("MAINUI_SCREEN");
    game::GameConfig::preScreen.reset();
    screenLog = {};
    sends.clear();
    game::CardLayoutCtrl::getInstance().isrecess = c.rest;
    game::BattleHooks::instance().curFubenIsAuto = [a = c.autoFight] { return a; };
    std::string report = wave("skill src=4 id=203\ndamage src=13 hp=-10 flags=0\n", c.result);
    if (c.kind == 2) report.replace(report.find("10001"), 5, "9998");
    arrive(report);
    ASSERT_TRUE(stepUntil([&] {
      return screenLog.has("open " + std::string(c.kind ? "SCREEN_BATTLE_TOWER" : "SCREEN_BATTLE_BARRIER"));
    }));
    for (int w = 0; w < c.wave; ++w) model().nextBattleBarrier();
    ASSERT_TRUE(toCompletion());
    const int32_t request = c.kind == 0 ? 141 : 161;
    EXPECT_EQ(countOf(request), c.requests);
    EXPECT_EQ(screenLog.controlsShown, c.controls);
    EXPECT_EQ(screenLog.calls.back(), c.last);
    EXPECT_EQ(screenLog.has("clearEnemy"), c.result == 1);
    EXPECT_EQ(ctrl()->resting(), c.controls);
    if (c.controls) {
      ctrl()->requestNextReport();  // the next-wave control
      EXPECT_EQ(countOf(request), 1u);
    }
    model().removeRequestReportState();
  }
}

}  // namespace
}  // namespace battletest
