#include <gtest/gtest.h>

#include <algorithm>

#include "PlaybackFixture.h"
#include "battle/BattleRewardCtrl.h"
#include "battle/replay/BattleReplay.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/core/App.h"

namespace battletest {
namespace {

using game::BattleReplay;

struct SendSpec {
  int32_t id;
  std::vector<uint8_t> body;
  bool waits;
  bool operator==(const SendSpec& o) const { return id == o.id && body == o.body && waits == o.waits; }
};
std::ostream& operator<<(std::ostream& out, const SendSpec& s) {
  return out << s.id << "/" << s.body.size() << "B/" << (s.waits ? "wait" : "nowait");
}

const std::vector<uint8_t> kStage = {0x11, 0x27, 0, 0, 1, 0, 0, 0};  // 141: stage 10001, type 1

class Replay : public PlaybackFixture {
 protected:
  BattleReplay::Result play(const std::string& name, BattleReplay::Options o = {}) {
    o.screens = screens();
    BattleReplay replay(packFile(name), o);
    return replay.run();
  }
  static std::vector<SendSpec> sent(const BattleReplay::Result& r) {
    std::vector<SendSpec> out;
    for (const auto& s : r.sends) out.push_back({s.id, s.body, s.waits});
    return out;
  }
  // The trace lines of one kind ("step", "send", "next wave", "complete"), without their times.
  static std::vector<std::string> lines(const BattleReplay::Result& r, const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& l : r.trace) {
      auto text = l.substr(l.find(' ') + 1);
      if (text.rfind(kind, 0) == 0) out.push_back(text);
    }
    return out;
  }
  std::string activeScreen() const { return nav->activeScreenID(); }
  // The skill records of the file's reports: each plays as one step.
  static size_t skillRecords(const std::string& name) {
    size_t n = 0;
    for (const auto& f : packFile(name).frames) {
      if (!f.fromServer || f.id != 145) continue;
      game::BattleReportInfo report;
      game::Order body(f.body);
      EXPECT_TRUE(report.readFromProtocal(body));
      for (const auto& a : report.pBattleReportContent->actionPacker) n += a->Common_Type == 1;
    }
    return n;
  }
};

// The campaign's three waves in every rest and auto-fight setting: the same steps, the same sends (142 without
// the wait indicator after each wave, the next 141 with it), and a rest only with rest on and auto-fight off.
TEST_F(Replay, TheCampaignPlaysItsThreeWavesInEveryRestSetting) {
  const std::vector<SendSpec> expected = {{141, kStage, true}, {142, {}, false},    {141, kStage, true},
                                          {142, {}, false},    {141, kStage, true}, {142, {}, false}};
  struct Case {
    bool rest, autoFight;
    size_t rests;
  };
  std::vector<std::string> steps;
  for (const Case c : {Case{false, false, 0}, Case{true, false, 2}, Case{true, true, 0}}) {
    SCOPED_TRACE(testing::Message() << "rest " << c.rest << " auto " << c.autoFight);
    screenLog = {};
    BattleReplay::Options o;
    o.rest = c.rest;
    o.autoFight = c.autoFight;
    auto r = play("campaign_three_waves", o);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(sent(r), expected);
    EXPECT_EQ(lines(r, "next wave").size(), c.rests);
    EXPECT_EQ(static_cast<size_t>(screenLog.shown), c.rests);
    EXPECT_EQ(lines(r, "complete").size(), 3u);
    EXPECT_EQ(activeScreen(), "SCREEN_BATTLE_REPORT");
    if (steps.empty()) steps = lines(r, "step");
    EXPECT_EQ(lines(r, "step"), steps);
  }
  ASSERT_EQ(steps.size(), skillRecords("campaign_three_waves"));
  // Caster, skill, targets (by position), results in stream order, one word row per record, one shake.
  EXPECT_EQ(steps[0],
            "step caster=4 skill=201 targets=12,13,14 results=3:13,3:12,2:14,8:4,14:19 "
            "words=4:Word_XiXue+GreenBigNum:40;12:RedSmallNum_Minus+RedSmallNum:120;"
            "13:RedBigNum_Minus+RedBigNum:300;14:Word_ShanBi shake=1");
  EXPECT_EQ(steps[1],
            "step caster=13 skill=202 targets=4 results=3:4,9:13,6:4,5:-1,3:4,7:4 "
            "words=4:RedSmallNum_Minus+RedSmallNum:80|Word_FanTan+RedSmallNum_Minus+RedSmallNum:20|"
            "RedBigNum_Minus+RedBigNum:10 shake=0");
  EXPECT_EQ(steps[2],
            "step caster=19 skill=901 targets=13 results=3:13,4:13,10:13,3:13,4:13,11:13,12:12,12:11,12:10,12:9,13:17 "
            "words=13:RedBigNum_Minus+RedBigNum:500|Word_FuHuo|RedSmallNum_Minus+RedSmallNum:200 shake=1");
}

TEST_F(Replay, ASecondRunOfAFileGivesTheSameTrace) {
  for (const char* name : {"campaign_three_waves", "stored_arena"}) {
    SCOPED_TRACE(name);
    BattleReplay::Options o;
    o.rest = true;
    auto first = play(name, o);
    auto second = play(name, o);
    ASSERT_TRUE(first.completed);
    EXPECT_EQ(first.trace, second.trace);
    EXPECT_EQ(first.completedAt, second.completedAt);
  }
}

// On the app's own fixed step (quor --replay --fixed-step 16) a frame is one turn of the loop and moves the clock
// once: the fight runs on 16 ms frames and gives the trace of a run on the manual clock's 16 ms frames.
TEST_F(Replay, OnTheAppsFixedStepEachFrameMovesTheClockOnce) {
  BattleReplay::Options o;
  o.rest = true;
  const auto plain = play("campaign_three_waves", o);
  ASSERT_TRUE(plain.completed);
  auto& app = platform::App::instance();
  app.setFixedStep(16);
  o.fixedStep = 16;
  const auto startMs = app.now();
  const auto startFrame = app.frameCount();
  const auto stepped = play("campaign_three_waves", o);
  const auto ms = app.now() - startMs;
  const auto frames = static_cast<int64_t>(app.frameCount() - startFrame);
  app.setFixedStep(0);
  ASSERT_TRUE(stepped.completed);
  EXPECT_EQ(ms, 16 * frames) << "clock moved per frame";
  EXPECT_EQ(stepped.trace, plain.trace);
  EXPECT_EQ(stepped.completedAt, plain.completedAt);
}

// Every other sample fight plays to its end with its kind's sends.
TEST_F(Replay, EverySampleFightPlaysToItsEnd) {
  struct Case {
    const char* name;
    std::vector<SendSpec> sends;
    std::string screen;  // active at the end
  };
  const std::vector<Case> cases = {
      {"world_boss", {{583, {}, true}, {142, {}, true}}, "SCREEN_BATTLE_WORLDBOSS"},
      {"stored_arena", {{551, {77, 0, 0, 0}, true}, {142, {}, true}}, "SCREEN_BATTLE_REPORT"},
      {"arena_defended", {{543, {4, 0, 0, 0}, true}, {142, {}, true}}, "SCREEN_BATTLE_REPORT"},
      {"resource_fight", {{142, {}, true}}, "SCREEN_BATTLE_REPORT"},
      {"lost_wave", {{141, {0x12, 0x27, 0, 0, 1, 0, 0, 0}, true}, {142, {}, false}}, "SCREEN_BATTLE_REPORT"},
      // The next floor is asked for at once and refused with a cooldown.
      {"tower_floor",
       {{161, {1, 0, 0, 0, 4, 0, 0, 0}, true}, {162, {}, true}, {161, {1, 0, 0, 0, 4, 0, 0, 0}, true}},
       "SCREEN_BATTLE_TOWER"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    screenLog = {};
    auto r = play(c.name);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(sent(r), c.sends);
    EXPECT_EQ(lines(r, "step").size(), skillRecords(c.name));
    EXPECT_EQ(activeScreen(), c.screen);
  }
}

// A report longer than one frame reaches the reader as a run of frames and still plays.
TEST_F(Replay, ALongReportArrivesInARunOfFrames) {
  std::string source =
      "start\nserver id=145\nheader ver=7 result=1 barrierId=9994\ncard pos=4 id=101\n"
      "card pos=13 id=110\n";
  for (int i = 0; i < 20000; ++i) source += "dodge src=13\n";
  source += "skill src=4 id=203\ndamage src=13 hp=-5 flags=0\nend\n";
  auto file = game::BattleFile::fromSource(source);
  ASSERT_GT(file.frames.at(0).body.size(), 32767u);  // more than one frame holds
  BattleReplay::Options o;
  o.screens = screens();
  auto r = BattleReplay(file, o).run();
  ASSERT_TRUE(r.completed);
  EXPECT_EQ(lines(r, "step").size(), 1u);
  EXPECT_EQ(sent(r), (std::vector<SendSpec>{{142, {}, true}}));
}

TEST_F(Replay, TheWorldBossOpensWithoutEntranceAndTheStoredReportOpensItsResult) {
  auto boss = play("world_boss");
  ASSERT_TRUE(boss.completed);
  EXPECT_FALSE(screenLog.has("move 0"));
  EXPECT_TRUE(screenLog.has("open SCREEN_BATTLE_WORLDBOSS"));
  screenLog = {};
  auto stored = play("stored_arena");
  ASSERT_TRUE(stored.completed);
  EXPECT_TRUE(screenLog.has("open SCREEN_BATTLE_LOOKARENA"));
  EXPECT_TRUE(screenLog.has("move 0"));
  EXPECT_EQ(model().battleReport()->reportHead->barrierId, 8888);
  auto& reward = game::BattleRewardCtrl::getInstance();
  ASSERT_TRUE(reward.rewardPacker());
  EXPECT_EQ(reward.rewardPacker()->countDown, 2);
  EXPECT_TRUE(reward.rewardPacker()->goodsList.empty());
}

}  // namespace
}  // namespace battletest
