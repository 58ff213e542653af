/*
 * Runs single tweens through a juggler with hand-picked frame lengths and checks the property
 * values, the callbacks and whether the tween is still held. A tween waits out its delay, reads
 * its start values, writes eased values on each advance, then completes and leaves the juggler,
 * handing spare time to a follower if it has one. Most tests use the fixture's own juggler; the
 * app loop test drives the main one from a frame hook.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Support.h"
#include "platform/tween/Tween.h"
#include "support/AppFixture.h"

using platform::Ease;
using platform::Juggler;
using platform::Tween;
using tweentest::FakeTarget;

namespace {

class TweenTest : public testsupport::AppFixture {
 protected:
  // Tweens do not keep their target alive, so this pointer does; the dead target test relies on
  // that when it resets it.
  std::shared_ptr<FakeTarget> target = std::make_shared<FakeTarget>();
  Juggler juggler;
};

TEST_F(TweenTest, ReachesExactEndValueAndCompletesOnce) {
  target->props["x"] = 0.1;
  auto tween = juggler.tween(target, 0.3, {{"x", 0.7}, {"alpha", 0}}, Ease::EaseOut);
  int completes = 0;
  tween->onComplete = [&] { ++completes; };
  for (int i = 0; i < 2; ++i) juggler.advanceTime(0.1);
  // Two frames are 2/3 of the run: ease-out gives 1 - (1/3)^2 = 8/9, so x is about 0.633.
  EXPECT_NEAR((*target)["x"], 0.1 + 0.6 * platform::applyEase(Ease::EaseOut, 2.0 / 3), 1e-12);
  EXPECT_EQ(completes, 0);
  // Three frames of 0.1 s sum to slightly more than 0.3; 0.1 + 0.1 + 0.0999999999 to slightly less.
  juggler.advanceTime(0.1 - 1e-12);
  // The sum may fall a hair short of 0.3 and must still count as the end, with the end value
  // written exactly, not computed from the ease.
  EXPECT_EQ((*target)["x"], 0.7);
  EXPECT_EQ((*target)["alpha"], 0.0);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(juggler.contains(tween.get()));
  juggler.advanceTime(0.1);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, DelayRepeatAndYoyoFollowTheirSchedule) {
  // delay 0.2, three passes of 0.5 s, 0.1 s between passes, every second pass backwards.
  auto tween = std::make_shared<Tween>(target, 0.5);
  tween->fadeTo(0).setDelay(0.2).setRepeatCount(3).setRepeatDelay(0.1).setReverse(true);
  std::vector<std::string> log;
  tween->onStart = [&] { log.push_back("start"); };
  tween->onRepeat = [&] { log.push_back("repeat"); };
  tween->onComplete = [&] { log.push_back("complete"); };
  juggler.add(tween);
  // Three passes have two gaps between them: 0.2 delay + 3 * 0.5 + 2 * 0.1 = 1.9.
  EXPECT_EQ(tween->totalTime(), 0.2 + 1.5 + 0.2);

  struct Step {
    double dt;
    double alpha;
    size_t events;
  };
  // The last column is the running number of logged events. "repeat" is logged when the next pass
  // begins, not when the previous one ends: at 0.75 the gap from 0.70 to 0.80 is still open and
  // the count stays 1; by 1.05 pass 2 is 0.25 s in and it is 2.
  const Step steps[] = {
      {0.1, 1, 0},     // 0.10 delay
      {0.35, 0.5, 1},  // 0.45 pass 1 halfway
      {0.25, 0, 1},    // 0.70 pass 1 end
      {0.05, 0, 1},    // 0.75 between passes: holds
      {0.3, 0.5, 2},   // 1.05 pass 2, backwards, halfway
      {0.25, 1, 2},    // 1.30 pass 2 end
      {0.35, 0.5, 3},  // 1.65 pass 3 halfway
      {0.25, 0, 4},    // 1.90 done
  };
  double t = 0;
  for (const auto& s : steps) {
    t += s.dt;
    juggler.advanceTime(s.dt);
    EXPECT_NEAR((*target)["alpha"], s.alpha, 1e-9) << "at " << t;
    EXPECT_EQ(log.size(), s.events) << "at " << t;
  }
  EXPECT_EQ(log, (std::vector<std::string>{"start", "repeat", "repeat", "complete"}));
  EXPECT_EQ((*target)["alpha"], 0.0);
  EXPECT_EQ(juggler.size(), 0u);
}

TEST_F(TweenTest, EndlessYoyoKeepsBlinkingAndEachRepeatStartsAgainWithoutReverse) {
  auto blink = std::make_shared<Tween>(target, 0.5, Ease::EaseInOut);
  // A repeat count of 0 means endless, not no passes.
  blink->fadeTo(0).setRepeatCount(0).setReverse(true);
  auto slide = std::make_shared<Tween>(target, 1.0);
  slide->animate("x", 100).setRepeatCount(0);
  juggler.add(blink);
  juggler.add(slide);
  // 0.25 is exact in binary, so forty frames add up to 10 s without drift and the exact
  // comparisons below hold.
  for (int i = 0; i < 40; ++i) juggler.advanceTime(0.25);  // 10 s
  EXPECT_TRUE(juggler.contains(blink.get()));
  EXPECT_EQ((*target)["alpha"], 1.0);  // an even number of half-second passes: back at the start
  EXPECT_EQ((*target)["x"], 0.0);      // a new pass began at x1 again
  juggler.advanceTime(0.25);
  EXPECT_NEAR((*target)["alpha"], 0.5, 1e-12);
  EXPECT_NEAR((*target)["x"], 25, 1e-9);
  EXPECT_FALSE(blink->isComplete());
}

TEST_F(TweenTest, OnCompleteOnTheFrameThatReachesTheEndOnTheAppLoop) {
  auto& app = this->app();
  int64_t last = app.now();
  // The app clock counts milliseconds and the juggler takes seconds. The hook keeps its last time
  // in a local captured by reference, so frames must run while this test's scope is alive.
  app.addHook(platform::App::Phase::DisplayFrame, [&] {
    Juggler::main().advanceTime((app.now() - last) / 1000.0);
    last = app.now();
  });
  const int64_t start = app.now();
  auto tween = Juggler::main().tween(target, 0.1, {{"y", 40}});
  int64_t completedAt = -1;
  tween->onComplete = [&] { completedAt = app.now(); };
  advance(96);  // six 16 ms frames
  // -1 stands for not completed yet: 96 ms of 100 leaves y at 96 %.
  EXPECT_EQ(completedAt, -1);
  EXPECT_NEAR((*target)["y"], 40 * 0.96, 1e-9);
  advance(16);
  // Completion falls on a frame, not on the tween's nominal end: the seventh frame, at 7 * 16 =
  // 112 ms, is the first past 100 ms.
  EXPECT_EQ(completedAt - start, 112);
  EXPECT_EQ((*target)["y"], 40.0);
  EXPECT_EQ(Juggler::main().size(), 0u);
}

TEST_F(TweenTest, DeadTargetEndsQuietly) {
  auto tween = juggler.tween(target, 1, {{"x", 100}});
  int calls = 0;
  // Both callbacks share one counter, so the unchanged 1 after the target dies shows that neither
  // an update nor a completion was reported.
  tween->onUpdate = tween->onComplete = [&] { ++calls; };
  tween->nextTween = std::make_shared<Tween>(target, 1);
  juggler.advanceTime(0.5);
  EXPECT_EQ(calls, 1);
  target.reset();
  juggler.advanceTime(0.5);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(tween->targetLost());
  EXPECT_EQ(juggler.size(), 0u);  // gone, and its follower was not added
}

TEST_F(TweenTest, NextTweenContinuesWithTheLeftOverTime) {
  auto first = std::make_shared<Tween>(target, 0.5);
  first->animate("x", 10);
  first->nextTween = std::make_shared<Tween>(target, 0.5);
  first->nextTween->animate("x", 20);
  juggler.add(first);
  juggler.advanceTime(0.75);
  // The first tween uses 0.5 s and the follower gets the other 0.25 s in the same advance. It
  // starts from the 10 just reached, so halfway is 10 + 10 * 0.5 = 15.
  EXPECT_NEAR((*target)["x"], 15, 1e-9);
  EXPECT_TRUE(juggler.contains(first->nextTween.get()));
  EXPECT_FALSE(juggler.contains(first.get()));
}

TEST_F(TweenTest, GetterSetterPairRoundingAndProgress) {
  double value = 0;
  // With no TweenTarget, the second argument is the identity by which containsTweens and
  // removeTweens find this tween.
  auto tween = std::make_shared<Tween>(1.0, this);
  tween->animate([&] { return value; }, [&](double v) { value = v; }, 10).setRoundToInt(true);
  juggler.add(tween);
  juggler.advanceTime(0.26);
  // 10 * 0.26 = 2.6 is rounded before it reaches the setter.
  EXPECT_EQ(value, 3.0);
  EXPECT_NEAR(tween->progress(), 0.26, 1e-12);
  EXPECT_NEAR(tween->currentTime(), 0.26, 1e-12);
  EXPECT_TRUE(juggler.containsTweens(this));
  juggler.removeTweens(this);
  EXPECT_EQ(juggler.size(), 0u);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEnds) {
  auto tween = juggler.tween(target, 1, {{"x", 100}});
  // An unknown ease name leaves the ease set before it in place.
  tween->setDelay(0.5).setEase("easeInOut").setEase("noSuchEase");
  target->props["x"] = 50;  // moved before the tween starts
  juggler.advanceTime(0.5);
  EXPECT_EQ((*target)["x"], 50.0);
  juggler.advanceTime(0.25);
  // Had x been read at creation, when it was 0, this would be 100 * 0.125 = 12.5.
  EXPECT_EQ((*target)["x"], 56.25);  // still ease in-out: 50 + 50 * 0.125
}

TEST_F(TweenTest, UnknownPropertyIsLoggedAndTheOthersStillRun) {
  std::vector<std::string> lines;
  int sink = platform::log::addSink([&](platform::log::Level, const std::string& l) { lines.push_back(l); });
  juggler.tween(target, 1, {{"nope", 3}, {"scaleX", 2}});
  juggler.advanceTime(1);
  // The sink writes to a local vector, so it is removed before an ASSERT can return from the test
  // early.
  platform::log::removeSink(sink);
  EXPECT_EQ((*target)["scaleX"], 2.0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"nope\""), std::string::npos);
}

TEST_F(TweenTest, ResetInsideOnCompleteRestartsCleanly) {
  auto tween = std::make_shared<Tween>(target, 0.5);
  tween->animate("x", 10);
  int rounds = 0;
  // A named function object, so that the callback can install itself again after the reset. It is
  // captured by reference and must outlive the advances below.
  std::function<void()> again = [&] {
    // The second completion returns without a reset, which lets the tween finish and leave the
    // juggler.
    if (++rounds == 2) return;
    tween->reset(target, 0.5).animate("x", 0);
    tween->onComplete = again;
  };
  tween->onComplete = again;
  juggler.add(tween);
  juggler.advanceTime(0.5);
  EXPECT_EQ((*target)["x"], 10.0);
  // Reset from within its own completion, the tween is running again and must not be dropped as
  // finished.
  EXPECT_TRUE(juggler.contains(tween.get()));
  juggler.advanceTime(0.5);
  EXPECT_EQ((*target)["x"], 0.0);
  EXPECT_EQ(rounds, 2);
  EXPECT_FALSE(juggler.contains(tween.get()));
}

}  // namespace
