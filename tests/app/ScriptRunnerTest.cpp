/*
 * Runs whole scripts on the real app loop against a small client and checks the exit code, the
 * error text and the client's state afterwards. run() parses the text, gives the steps to a new
 * runner and turns the loop until it quits; the runner stays in the fixture so its verdict can be
 * read after that. The app clock moves by a fixed 16 ms a turn, so the time bounds in the tests
 * are counted in multiples of 16. Waits read a separate clock, which a test can replace through
 * realMs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/Script.h"
#include "app/script/ScriptRunner.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/controls/TextInput.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/render/NullRenderer.h"
#include "platform/text/TextField.h"
#include "support/AppFixture.h"

namespace {

using namespace platform;

// A client of two screens on a headless display: A has a button (100,100 200x100) that opens B; B greets,
// holds a text input (400,300 200x30) and a hidden text; the back key returns to A.
class ScriptRunnerTest : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    app().setFixedStep(16);
    runtime = std::make_unique<DisplayRuntime>(std::make_shared<NullRenderer>());
    runtime->attach(app());
    nav = std::make_shared<ScreenNavigator>();
    runtime->stage()->addChild(nav);
    nav->addScreen("A_SCREEN", [this] {
      auto screen = std::make_shared<Sprite>();
      auto button = std::make_shared<Quad>(200, 100);
      button->setX(100);
      button->setY(100);
      // The listener belongs to the button, so it captures a plain pointer; a shared_ptr would
      // make the button keep itself alive.
      Quad* b = button.get();
      button->addEventListener(TouchEvent::TOUCH, [this, b](Event& e) {
        if (static_cast<TouchEvent&>(e).getTouch(b, TouchPhase::Ended)) nav->showScreen("B_SCREEN");
      });
      screen->addChild(button);
      screen->addChild(std::make_shared<TextField>(200, 30, "Press start"));
      return screen;
    });
    nav->addScreen("B_SCREEN", [this] {
      auto screen = std::make_shared<Sprite>();
      screen->addChild(std::make_shared<TextField>(300, 30, "Welcome back, player"));
      auto hidden = std::make_shared<Sprite>();
      hidden->setVisible(false);
      hidden->addChild(std::make_shared<TextField>(300, 30, "Secret"));
      screen->addChild(hidden);
      // The member is set when this factory runs, so input is null until B has been built.
      input = std::make_shared<TextInput>();
      input->setSize(200, 30);
      input->setPosition(400, 300);
      input->addEventListener(TextInput::ENTER, [this](Event&) { ++enters; });
      screen->addChild(input);
      return screen;
    });
    runtime->stage()->addEventListener(KeyboardEvent::KEY_DOWN, [this](Event& e) {
      if (static_cast<KeyboardEvent&>(e).keyCode() == Keyboard::BACK) nav->showScreen("A_SCREEN");
    });
    nav->showScreen("A_SCREEN");
  }
  // The runner goes first because its environment holds plain pointers to the runtime and the app.
  // The runtime, attached to the app, goes before the base class's teardown.
  void TearDown() override {
    runner.reset();
    input.reset();
    nav.reset();
    runtime.reset();
    AppFixture::TearDown();
  }

  // Runs a script on the real loop to its end; returns the exit code.
  int run(const std::string& text) {
    auto s = script::parseScript(text);
    // EXPECT and not ASSERT: gtest's fatal assertions return no value and do not compile in a
    // function that returns int.
    EXPECT_TRUE(s.ok()) << s.error->message;
    // Some tests call run() several times; clearing err lets each check see the last run's output
    // alone.
    err.str("");
    script::RunnerEnv env;
    env.app = &app();
    env.runtime = runtime.get();
    env.activeScreen = [this] { return nav->activeScreenID(); };
    // Fills why on success as well; the reason reaches the failure message only when shotsWork is
    // false.
    env.screenshot = [this](const std::filesystem::path& file, std::string& why) {
      shots.push_back(file.string());
      why = "the disk is full";
      return shotsWork;
    };
    env.err = &err;
    env.scriptName = "road.txt";
    env.waitClock = [this] { return realMs ? *realMs : app().now(); };
    runner = std::make_unique<script::ScriptRunner>(std::move(s.steps), std::move(env));
    runner->start();
    return app().run();
  }

  std::unique_ptr<DisplayRuntime> runtime;
  std::shared_ptr<ScreenNavigator> nav;
  std::shared_ptr<TextInput> input;
  std::unique_ptr<script::ScriptRunner> runner;
  std::ostringstream err;
  std::vector<std::string> shots;
  bool shotsWork = true;
  int enters = 0;
  // When set, the waits' real time (else the app clock stands in for it).
  std::optional<int64_t> realMs;
};

TEST_F(ScriptRunnerTest, AScriptWalksBothScreens) {
  // (200, 150) is the middle of the button, which spans 100 to 300 by 100 to 200; (450, 315) lies
  // in the input, 400 to 600 by 300 to 330. expect-text looks for a part of a visible text, so
  // "start" finds "Press start".
  int code = run(R"(
    expect-screen A_SCREEN
    expect-text "start"
    tap 200 150                # the button
    wait-screen B_SCREEN 1000
    expect-text "Welcome back"
    tap 450 315                # the input takes focus
    text "名字ab"
    expect-text "名字ab"
    key enter
    screenshot shots/b.png
    key back
    expect-screen A_SCREEN
  )");
  EXPECT_EQ(code, 0) << err.str();
  EXPECT_TRUE(runner->finished());
  EXPECT_FALSE(runner->failed());
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(input->text(), "名字ab");
  EXPECT_EQ(shots, (std::vector<std::string>{"shots/b.png"}));
  EXPECT_EQ(nav->activeScreenID(), "A_SCREEN");
}

TEST_F(ScriptRunnerTest, TouchesTakeTheWindowsPathAcrossFrames) {
  // A wider device: the stage sits at x 88; scripted stage coordinates must land where they say.
  runtime->setDeviceSize(1136, 640);
  // The drag below starts on the button's corner and could open B; with no screen shown the
  // touches meet just the stage.
  nav->clearScreen();
  struct Seen {
    TouchPhase phase;
    double x, y;
    int64_t ms;
    uint64_t frame;
  };
  std::vector<Seen> seen;
  runtime->stage()->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
    // Resting touches are left out, so a held press adds just its down and up and the indexes
    // below hold.
    for (const auto& t : static_cast<TouchEvent&>(e).touches())
      if (t->phase != TouchPhase::Stationary)
        seen.push_back({t->phase, t->globalX, t->globalY, app().now(), runtime->frameCount()});
  });

  ASSERT_EQ(run("tap 10 20\npress 30 40 500\ndrag 100 100 300 200 160"), 0) << err.str();
  // Tap and press take entries 0 to 3 and the drag starts at 4; this check keeps the indexing
  // below in bounds.
  ASSERT_GE(seen.size(), 6u);
  auto at = [&](size_t i, TouchPhase p, double x, double y) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].phase, p);
    EXPECT_NEAR(seen[i].x, x, 1e-9);
    EXPECT_NEAR(seen[i].y, y, 1e-9);
  };
  // Tap: down and up on consecutive frames.
  at(0, TouchPhase::Began, 10, 20);
  at(1, TouchPhase::Ended, 10, 20);
  EXPECT_EQ(seen[1].frame, seen[0].frame + 1);
  // Press: held for its time on the spot.
  at(2, TouchPhase::Began, 30, 40);
  at(3, TouchPhase::Ended, 30, 40);
  EXPECT_GE(seen[3].ms - seen[2].ms, 500);
  EXPECT_LT(seen[3].ms - seen[2].ms, 500 + 2 * 16);
  // Drag: moves along the line over its time, rests on the end point, then lifts there.
  at(4, TouchPhase::Began, 100, 100);
  const Seen& end = seen.back();
  at(seen.size() - 1, TouchPhase::Ended, 300, 200);
  at(seen.size() - 2, TouchPhase::Moved, 300, 200);
  EXPECT_GE(end.ms - seen[4].ms, 160);
  size_t moves = 0;
  for (size_t i = 5; i + 1 < seen.size(); ++i) {
    // x grows by 200 while y grows by 100, so at x 200 y must be 150. x is compared with itself
    // here; the next check makes sure it grows.
    at(i, TouchPhase::Moved, seen[i].x, 100 + (seen[i].x - 100) / 2);  // on the line
    EXPECT_GT(seen[i].x, seen[i - 1].x);
    ++moves;
  }
  // 160 ms at 16 ms a frame makes at least 10 moves.
  EXPECT_GE(moves, 160u / 16);
}

TEST_F(ScriptRunnerTest, AFailingStepStopsTheRunAndIsNamed) {
  struct Case {
    const char* name;
    const char* script;
    const char* message;
  };
  // All scripts but "hidden text" end in the tap that would open B, so still being on A proves
  // that the run stopped at the failure. "hidden text" has to tap first, as its text is on B, and
  // leaves B open; the loop therefore goes back to A before each case.
  const Case cases[] = {
      {"wrong screen", "wait 10\nexpect-screen B_SCREEN\ntap 200 150",
       "road.txt:2: step 'expect-screen B_SCREEN' failed: the active screen is \"A_SCREEN\""},
      {"screen never shown", "wait-screen B_SCREEN 500\ntap 200 150",
       "road.txt:1: step 'wait-screen B_SCREEN 500' failed: \"B_SCREEN\" was not shown within 500 ms; the active "
       "screen is \"A_SCREEN\""},
      {"text missing", "expect-text \"Welcome\"\ntap 200 150",
       "road.txt:1: step 'expect-text \"Welcome\"' failed: no visible text contains \"Welcome\"; visible texts: "
       "\"Press start\""},
      {"hidden text", "tap 200 150\nexpect-text \"Secret\"", "road.txt:2: step 'expect-text \"Secret\"' failed"},
      {"no focus", "text \"abc\"\ntap 200 150", "road.txt:1: step 'text \"abc\"' failed: no text input has focus"},
      {"text never shown", "wait-text \"Welcome\" 300\ntap 200 150",
       "road.txt:1: step 'wait-text \"Welcome\" 300' failed: no visible text contained \"Welcome\" within 300 ms; "
       "visible texts: \"Press start\""},
      {"focus never taken", "wait-focus 200\ntap 200 150",
       "road.txt:1: step 'wait-focus 200' failed: no text input took focus within 200 ms; the active screen is "
       "\"A_SCREEN\""},
      {"screenshot", "screenshot x.png\ntap 200 150",
       "road.txt:1: step 'screenshot x.png' failed: cannot write x.png: the disk is full"},
  };
  shotsWork = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    nav->showScreen("A_SCREEN");
    int64_t started = app().now();
    EXPECT_EQ(run(c.script), script::ScriptRunner::kFailed);
    EXPECT_TRUE(runner->failed());
    // The failure is printed once, as a single line behind the prefix, with nothing else in the
    // output.
    EXPECT_EQ(err.str(), std::string("quor: ") + runner->failure() + "\n");
    EXPECT_NE(runner->failure().find(c.message), std::string::npos) << runner->failure();
    if (std::string(c.name) == "screen never shown") {
      EXPECT_GE(app().now() - started, 500);
      EXPECT_LT(app().now() - started, 500 + 2 * 16);
    }
    // Nothing after the failing step ran: the tap that opens B did not come.
    if (std::string(c.name) != "hidden text") {
      EXPECT_EQ(nav->activeScreenID(), "A_SCREEN");
    }
  }
}

TEST_F(ScriptRunnerTest, WaitsEndOnTheirConditionAndTheirLimitIsRealTime) {
  // The screen opens after a peer's answer: 40 turns of client time later, whatever the real time.
  int turns = 0;
  int hook = app().addHook(App::Phase::Input, [&] {
    // 40 turns of 16 ms are 640 ms, inside the limit of 1000. Testing for equality opens B once
    // only, as the hook keeps counting through the second run.
    if (++turns == 40) nav->showScreen("B_SCREEN");
  });
  int code = run(R"(
    wait-screen B_SCREEN 1000
    wait-text "Welcome back"
    tap 450 315
    wait-focus 100
    text "ok"
  )");
  EXPECT_EQ(code, 0) << err.str();
  EXPECT_EQ(input->text(), "ok");

  // Real time runs faster than the fixed step here (100 ms a turn): the limit ends the wait by it.
  nav->showScreen("A_SCREEN");
  realMs = 0;
  int tick = app().addHook(App::Phase::Input, [&] { *realMs += 100; });
  int64_t started = app().now();
  EXPECT_EQ(run("wait-screen NO_SCREEN 1000"), script::ScriptRunner::kFailed);
  // The wait should end after about ten turns, 160 ms of client time; the bound of 160 + 48 = 208
  // ms leaves three turns of slack. Counted in client time it would take 1000 ms.
  EXPECT_LT(app().now() - started, 1000 / 100 * 16 + 3 * 16) << "the limit was counted in client time";
  app().removeHook(tick);
  // The hook refers to the local turns, so it has to go before the test returns.
  app().removeHook(hook);
}

TEST_F(ScriptRunnerTest, TheRunEndsAtQuitOrAfterTheLastStep) {
  // No screen is called NOWHERE, so code 0 shows that quit ended the run before that step.
  EXPECT_EQ(run("wait 100\nquit\nexpect-screen NOWHERE"), 0);
  EXPECT_TRUE(runner->finished());
  EXPECT_EQ(err.str(), "");

  int64_t before = app().now();
  EXPECT_EQ(run("wait 200"), 0);
  EXPECT_TRUE(runner->finished());
  EXPECT_GE(app().now() - before, 200);

  EXPECT_EQ(run(""), 0) << "an empty script passes at once";
}

TEST_F(ScriptRunnerTest, AClientThatQuitsFirstFailsTheRun) {
  app().timers().setTimeout([this] { app().quit(0); }, 100);
  EXPECT_EQ(run("wait 50\nwait 10000\nquit"), 0);
  EXPECT_FALSE(runner->finished());
  EXPECT_EQ(runner->interrupted(), script::ScriptRunner::kFailed);
  EXPECT_NE(err.str().find("the client quit before the script finished, at road.txt:2: step 'wait 10000'"),
            std::string::npos)
      << err.str();
}

TEST_F(ScriptRunnerTest, ScreenLogPrintsEachChangeOnce) {
  std::ostringstream out;
  // The log is made before the loop starts, so the first screen is printed too. Clearing the
  // screen at 100 ms prints no line, hence three lines for four states. out is declared first and
  // so outlives the log that writes to it.
  script::ScreenLog log(
      app(), [this] { return nav->activeScreenID(); }, out);
  app().timers().setTimeout([this] { nav->showScreen("B_SCREEN"); }, 50);
  app().timers().setTimeout([this] { nav->clearScreen(); }, 100);
  app().timers().setTimeout([this] { nav->showScreen("A_SCREEN"); }, 150);
  EXPECT_EQ(run("wait 200"), 0);
  EXPECT_EQ(out.str(), "screen A_SCREEN\nscreen B_SCREEN\nscreen A_SCREEN\n");
}

}  // namespace
