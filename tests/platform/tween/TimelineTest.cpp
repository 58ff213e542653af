/*
 * Plays timelines of short tweens on a local juggler and compares the shared target's properties
 * with hand-computed values at chosen times. The tweens go into the timeline and just the timeline
 * goes into the juggler, so one advance drives the playhead, which in turn sets the tweens and
 * runs the inserted calls. A finished timeline leaves the juggler but can still be sought, or
 * restarted and added again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/tween/Juggler.h"
#include "platform/tween/Support.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "support/AppFixture.h"

using platform::Ease;
using platform::Juggler;
using platform::Timeline;
using platform::Tween;
using tweentest::FakeTarget;

namespace {

class TimelineTest : public testsupport::AppFixture {
 protected:
  // Builds a tween on the fixture's target without adding it to the juggler; the timeline is to
  // drive it.
  std::shared_ptr<Tween> tween(double seconds, const char* property, double end) {
    auto t = std::make_shared<Tween>(target, seconds);
    t->animate(property, end);
    return t;
  }
  std::shared_ptr<FakeTarget> target = std::make_shared<FakeTarget>();
  Juggler juggler;
};

TEST_F(TimelineTest, OverlapLabelInsertAndCalls) {
  auto tl = std::make_shared<Timeline>();
  EXPECT_EQ(tl->append(tween(1, "x", 100)), 0);
  // The second argument shifts the start from the current end: 1 - 0.5 = 0.5, which is also the
  // returned start time.
  EXPECT_EQ(tl->append(tween(1, "y", 50), -0.5), 0.5);  // overlaps the last half second
  tl->addLabel("fade", 1.5);
  EXPECT_EQ(tl->insert(tween(0.5, "alpha", 0), "fade"), 1.5);
  int calls = 0, completes = 0;
  tl->insertCall([&] { ++calls; }, "fade");
  tl->onComplete = [&] { ++completes; };
  EXPECT_EQ(tl->duration(), 2.0);
  juggler.add(tl);

  struct Step {
    double dt, x, y, alpha;
    int calls;
  };
  // Expected values follow from each tween's own start: at 0.75 y is 0.25 s into its run, 50 *
  // 0.25 = 12.5. The step from 1.25 to 1.75 crosses the label at 1.5, so the call count rises
  // there.
  const Step steps[] = {
      {0.25, 25, 0, 1, 0},     // 0.25
      {0.5, 75, 12.5, 1, 0},   // 0.75
      {0.5, 100, 37.5, 1, 0},  // 1.25
      {0.5, 100, 50, 0.5, 1},  // 1.75
      {0.5, 100, 50, 0, 1},    // 2.00 (and past it)
  };
  for (const auto& s : steps) {
    juggler.advanceTime(s.dt);
    EXPECT_NEAR((*target)["x"], s.x, 1e-9) << tl->currentTime();
    EXPECT_NEAR((*target)["y"], s.y, 1e-9) << tl->currentTime();
    EXPECT_NEAR((*target)["alpha"], s.alpha, 1e-9) << tl->currentTime();
    EXPECT_EQ(calls, s.calls);
  }
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(tl->isComplete());
  EXPECT_FALSE(juggler.contains(tl.get()));

  // Seeking back restores what each tween showed at that time, the later fade included; no call runs.
  tl->seek(0.5);
  EXPECT_EQ((*target)["x"], 50.0);
  EXPECT_EQ((*target)["y"], 0.0);
  EXPECT_EQ((*target)["alpha"], 1.0);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(tl->seek("nowhere"));
  // At 1.5 the y tween has just ended and the fade is at its start, hence 50 and 1.
  EXPECT_TRUE(tl->seek("fade"));
  EXPECT_EQ((*target)["y"], 50.0);
  EXPECT_EQ((*target)["alpha"], 1.0);
}

TEST_F(TimelineTest, ReverseAndPause) {
  auto tl = std::make_shared<Timeline>();
  tl->append(tween(1, "x", 100));
  tl->append(tween(1, "x", 0));  // continues from 100
  int calls = 0;
  tl->insertCall([&] { ++calls; }, 1.0);
  juggler.add(tl);
  juggler.advanceTime(1.5);
  EXPECT_EQ((*target)["x"], 50.0);
  EXPECT_EQ(calls, 1);
  tl->pause();
  juggler.advanceTime(1);
  EXPECT_EQ((*target)["x"], 50.0);
  tl->play();
  // Reversing keeps the playhead where it is: 1.5 - 0.75 = 0.75, passing the call at 1.0 on the
  // way.
  tl->reverse();
  juggler.advanceTime(0.75);  // back to 0.75
  EXPECT_EQ((*target)["x"], 75.0);
  EXPECT_EQ(calls, 2);  // crossed again, backwards
  int completes = 0;
  tl->onComplete = [&] { ++completes; };
  // Only 0.75 s is left going backwards; the playhead stops at 0, and arriving there counts as
  // completion.
  juggler.advanceTime(1);
  EXPECT_EQ((*target)["x"], 0.0);
  EXPECT_EQ(tl->currentTime(), 0.0);
  EXPECT_EQ(completes, 1);

  // Played forwards again from the start, calls at time 0 run again too.
  tl->setReversed(false);
  tl->restart();
  int starts = 0;
  tl->insertCall([&] { ++starts; }, 0);
  // Completion took the timeline out of the juggler, so a restart needs a new add.
  juggler.add(tl);
  juggler.advanceTime(0.5);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ((*target)["x"], 50.0);
}

TEST_F(TimelineTest, RepeatedCycleOfSteps) {
  // Two cycles of "scale to 1.3 and back", 0.15 s each way.
  auto tl = std::make_shared<Timeline>();
  auto step = std::make_shared<Tween>(target, 0.15);
  step->scaleTo(1.3).setRepeatCount(2).setReverse(true);
  tl->append(step);
  tl->setRepeatCount(2);
  int repeats = 0, completes = 0;
  tl->onRepeat = [&] { ++repeats; };
  tl->onComplete = [&] { ++completes; };
  juggler.add(tl);
  juggler.advanceTime(0.15);
  EXPECT_NEAR((*target)["scaleX"], 1.3, 1e-12);
  // 0.45 s in all is 0.15 s into the second 0.3 s cycle, where the step turns round, so the scale
  // is the full 1.3.
  juggler.advanceTime(0.3);  // end of cycle 1, then halfway up in cycle 2
  EXPECT_EQ(repeats, 1);
  EXPECT_NEAR((*target)["scaleY"], 1.3, 1e-12);
  // The extra 0.01 s carries the sum past 0.6 whatever the rounding.
  juggler.advanceTime(0.15 + 0.01);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ((*target)["scaleX"], 1.0);
  EXPECT_FALSE(juggler.contains(tl.get()));
}

TEST_F(TimelineTest, EndlessTweensAreRefused) {
  Timeline tl;
  auto endless = tween(1, "x", 1);
  endless->setRepeatCount(0);
  // An endless tween has no end to place anything after; -1 reports the refusal and the duration
  // stays 0.
  EXPECT_EQ(tl.append(endless), -1);
  EXPECT_EQ(tl.append(nullptr), -1);
  EXPECT_EQ(tl.duration(), 0.0);
}

}  // namespace
