// The watch of the main loop: a turn that runs past a second is logged once with its screen and its work, a stop
// signal is honoured at the loop's next turn, and one the loop does not honour in time ends the process.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>

#include "platform/core/LoopWatch.h"
#include "support/AppFixture.h"
#include "support/LogCapture.h"

namespace {

using platform::App;
using platform::LoopWatch;

class LoopWatchTest : public testsupport::AppFixture {
 protected:
  void TearDown() override {
    LoopWatch::releaseStopSignals();
    AppFixture::TearDown();
  }
  // A watch without a thread, on a clock the test moves; exits are recorded.
  std::unique_ptr<LoopWatch> watch(std::string screen) {
    LoopWatch::Options o;
    o.thread = false;
    o.now = [this] { return nowMs; };
    o.exit = [this](int code) { exits.push_back(code); };
    return std::make_unique<LoopWatch>(
        app(), [screen] { return screen; }, o);
  }
  int64_t nowMs = 0;
  std::vector<int> exits;
};

TEST_F(LoopWatchTest, ATurnPastASecondIsLoggedOnceWithItsScreenAndWork) {
  auto w = watch("RANKINGS_SCREEN");
  testsupport::LogCapture logs;
  // A message that holds its turn: the watch looks in as its own thread would, before, during and after.
  const int hook = app().addHook(App::Phase::Io, [&] {
    LoopWatch::setWork("message", 461);
    const int64_t start = nowMs;
    for (int64_t at : {0, 900, 1100, 5000}) {
      nowMs = start + at;
      w->check();
    }
  });
  app().runOnce();
  app().removeHook(hook);
  ASSERT_EQ(logs.count("loop: a turn has run"), 1u);
  EXPECT_TRUE(logs.contains("loop: a turn has run 1100 ms on RANKINGS_SCREEN, at message 461")) << logs.lines.back();
  // Between turns nothing is timed; the next long turn gets its own line.
  nowMs += 10000;
  w->check();
  EXPECT_EQ(logs.count("loop: a turn has run"), 1u);
  const int slow = app().addHook(App::Phase::Render, [&] {
    w->check();
    nowMs += 1500;
    w->check();
  });
  app().runOnce();
  app().removeHook(slow);
  EXPECT_TRUE(logs.contains("loop: a turn has run 1500 ms on RANKINGS_SCREEN, at render"));
}

TEST_F(LoopWatchTest, AStopSignalIsHonouredAtTheNextTurnAndAnUnhonouredOneEndsTheProcess) {
  auto w = watch("MAINUI_SCREEN");
  LoopWatch::catchStopSignals();
  std::raise(SIGTERM);
  EXPECT_EQ(LoopWatch::stopSignal(), SIGTERM) << "noted, not acted on by the signal itself";
  app().runOnce();
  EXPECT_TRUE(app().quitRequested());

  // The loop never comes round: three seconds after the watch saw the stop, the process ends.
  testsupport::LogCapture logs;
  w->check();
  nowMs += 2999;
  w->check();
  EXPECT_TRUE(exits.empty());
  nowMs += 1;
  w->check();
  EXPECT_EQ(exits, std::vector<int>{128 + SIGTERM});
  EXPECT_TRUE(logs.contains("quit: SIGTERM not honoured within 3000 ms (MAINUI_SCREEN, at"));
}

// The real thing in a process of its own: a loop turn that never ends, a SIGTERM, and the watch's exit.
TEST(LoopWatchDeathTest, ALoopThatNeverComesRoundIsEndedAfterTheGrace) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        auto& app = App::instance();
        LoopWatch::catchStopSignals();
        LoopWatch::Options o;
        o.graceMs = 200;
        o.longTurnMs = 100;
        o.pollMs = 10;
        LoopWatch watch(
            app, [] { return std::string("FRIENDLIST_SCREEN"); }, o);
        static std::atomic<bool> never{false};
        app.addHook(App::Phase::Io, [] {
          LoopWatch::setWork("message", 403);
          std::raise(SIGTERM);
          while (!never.load()) {
          }
        });
        app.runOnce();
      },
      ::testing::ExitedWithCode(128 + SIGTERM),
      "quit: SIGTERM not honoured within 200 ms \\(FRIENDLIST_SCREEN, at message 403\\)");
}

}  // namespace
