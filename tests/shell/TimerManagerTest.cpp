/*
 * Checks when the timer manager calls its items, on a manual clock that makes each call time
 * exact. Short delays such as 20 or 50 ms go to a list run on frames, while longer ones sit on
 * pooled timers that items of the same period may share. An item is known by the identity of its
 * callback, so adding it again replaces or keeps the existing one and removing it needs only an
 * equal callback. The tests compare recorded call times and also watch the pool and the frame
 * hook, which must be released when their last item ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/timer/GameTimer.h"
#include "shell/timer/TimerManager.h"
#include "support/AppFixture.h"

namespace {

using game::GameTimer;
using game::TimerDriver;
using game::TimerManager;
using Fn = TimerDriver::TimerFn;

// A callback owner whose member functions have a stable identity, recording the app time of each call.
struct Probe {
  std::vector<int64_t> calls;
  std::function<void()> onCall;
  // Records the time before running onCall, so code in onCall already finds the current call
  // counted.
  void tick() {
    calls.push_back(platform::App::instance().now());
    if (onCall) onCall();
  }
  // Each result is bound to the same object and member, so a callback made here later matches the
  // one that was added. The probe has to outlive its items, as they call back through its address.
  Fn fn() { return Fn::bind(this, &Probe::tick); }
};

class TimerManagerTest : public testsupport::AppFixture {
 protected:
  TimerDriver& timers() { return TimerManager::getInstance(); }
};

TEST_F(TimerManagerTest, FrameItemsRunOnFramesWithTheTenMsOffset) {
  Probe p;
  timers().add(50, p.fn());
  EXPECT_TRUE(timers().frameHookActive());
  advance(200, 16);
  // Frames every 16 ms: first call at the first frame >= 50 ms after the add, then >= 40 ms after each call.
  ASSERT_GE(p.calls.size(), 3u);
  // The frame at 48 ms is too early, so the first call comes at 64. The next is due at 64 + 40 =
  // 104 and comes at 112, then 152 is met at 160.
  EXPECT_EQ(p.calls[0], 64);
  for (size_t i = 1; i < p.calls.size(); ++i) {
    EXPECT_GE(p.calls[i] - p.calls[i - 1], 40);
    EXPECT_LT(p.calls[i] - p.calls[i - 1], 40 + 16);
  }
}

// The ten millisecond offset leaves nothing to wait for after a call: 8 - 10 is below zero, so the
// item is due on each following frame.
TEST_F(TimerManagerTest, ShortAndNegativeDelaysRunEveryFrame) {
  Probe eight, negative;
  timers().add(8, eight.fn());
  timers().add(-5, negative.fn());
  advance(100, 10);
  // 8 ms: first at the frame >= 8 ms (10), then every frame.
  EXPECT_EQ(eight.calls, (std::vector<int64_t>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  EXPECT_EQ(negative.calls.size(), 10u);
}

TEST_F(TimerManagerTest, ReAddRestartsAFrameItemTenMsEarly) {
  Probe p;
  timers().add(50, p.fn());
  advance(30, 10);
  timers().add(50, p.fn());  // start = 30 - 10
  advance(60, 10);
  // 20 + 50 = 70, where a plain restart at 30 would give 80. The next call is due at 110, after
  // the run ends at 90.
  EXPECT_EQ(p.calls, (std::vector<int64_t>{70}));
  EXPECT_EQ(timers().frameItemCount(), 1u);
}

TEST_F(TimerManagerTest, OneShotOnAPooledTimer) {
  Probe p;
  timers().add(300, p.fn(), 1);
  advance(1000, 10);
  EXPECT_EQ(p.calls, (std::vector<int64_t>{300}));
  EXPECT_FALSE(timers().hasTimer(p.fn()));
  EXPECT_EQ(timers().timersInUse(), 0u);
  // The finished timer has gone back to the pool instead of being destroyed.
  EXPECT_EQ(GameTimer::poolSize(), 1u);
}

TEST_F(TimerManagerTest, ShortItemJoinsTheRunningTimerOfItsPeriod) {
  Probe first, late;
  timers().add(300, first.fn());
  advance(200, 10);
  timers().add(300, late.fn(), 1);
  // A timer of its own would first call the late item at 500 ms.
  advance(200, 10);
  // The shared timer ticks at 300: the late item's first call comes 100 ms after its add.
  EXPECT_EQ(late.calls, (std::vector<int64_t>{300}));
  EXPECT_EQ(timers().timersInUse(), 1u);
}

TEST_F(TimerManagerTest, ReAddWithTheSameDelayKeepsTheRhythm) {
  Probe p;
  timers().add(1000, p.fn());
  advance(500, 10);
  const GameTimer* t = timers().timerOf(p.fn().id());
  timers().add(1000, p.fn());
  // The same timer goes on undisturbed, so the calls stay at 1000 and 2000; a restart at 500 would
  // have moved the first to 1500.
  EXPECT_EQ(timers().timerOf(p.fn().id()), t);
  EXPECT_EQ(timers().timersInUse(), 1u);
  advance(1600, 10);
  EXPECT_EQ(p.calls, (std::vector<int64_t>{1000, 2000}));
}

TEST_F(TimerManagerTest, ReAddWithAnotherDelayMovesTheItem) {
  Probe p;
  timers().add(1000, p.fn());
  advance(500, 10);
  timers().add(2000, p.fn());
  // The 1000 ms timer served only p: it was stopped, pooled and taken again for the 2000 ms period.
  EXPECT_EQ(timers().timersInUse(), 1u);
  EXPECT_EQ(GameTimer::instanceCount(), 1u);
  EXPECT_EQ(timers().timerOf(p.fn().id())->delay(), 2000);
  advance(3000, 10);
  // The new period counts from the second add: 500 + 2000.
  EXPECT_EQ(p.calls, (std::vector<int64_t>{2500}));
  // Down to the frame list.
  timers().add(20, p.fn());
  EXPECT_EQ(timers().timersInUse(), 0u);
  EXPECT_EQ(timers().frameItemCount(), 1u);
}

TEST_F(TimerManagerTest, CoverTypeOneRefusesLaterAdds) {
  Probe p;
  // The last argument, 1, locks the callback to this item. Later adds return null or change
  // nothing, so the 500 ms rhythm stays; a delay of 800 would have called at 800 and 1600.
  EXPECT_NE(timers().addTimer(500, p.fn(), 0, false, 1), nullptr);
  EXPECT_EQ(timers().addTimer(800, p.fn(), 0, false, 2), nullptr);
  timers().add(800, p.fn());
  advance(1600, 10);
  EXPECT_EQ(p.calls, (std::vector<int64_t>{500, 1000, 1500}));
}

TEST_F(TimerManagerTest, CoverTypeZeroAddsAFurtherUnregisteredItem) {
  Probe p;
  timers().add(500, p.fn());
  // Two loops at 100 ms beside the 500 ms item, which cover type 0 does not replace.
  timers().addTimer(100, p.fn(), 2, false, 0);
  advance(500, 10);
  // 100 ms item twice (100, 200), 500 ms item once.
  EXPECT_EQ(p.calls, (std::vector<int64_t>{100, 200, 500}));
  timers().remove(p.fn());
  EXPECT_FALSE(timers().hasTimer(p.fn()));
  advance(1000, 10);
  EXPECT_EQ(p.calls.size(), 3u);
}

TEST_F(TimerManagerTest, LoopsEndTheItemAtTheEndOfItsLastPass) {
  Probe p;
  timers().add(1000, p.fn(), 3);
  advance(2500, 10);
  // Two of the three calls are done at 2500 ms, so the item is still registered; it goes with the
  // third.
  EXPECT_TRUE(timers().hasTimer(p.fn()));
  advance(1000, 10);
  EXPECT_EQ(p.calls, (std::vector<int64_t>{1000, 2000, 3000}));
  EXPECT_FALSE(timers().hasTimer(p.fn()));
  advance(2000, 10);
  EXPECT_EQ(p.calls.size(), 3u);
}

TEST_F(TimerManagerTest, RemovalDuringAPass) {
  struct Case {
    const char* name;
    int64_t delay;
  };
  // The two delays take the two routes, 20 ms the frame list and 500 ms a pooled timer, which must
  // treat a removal in mid-pass alike.
  for (Case c : {Case{"frame", 20}, Case{"pooled", 500}}) {
    SCOPED_TRACE(c.name);
    Probe a, b, d;
    timers().add(c.delay, a.fn());
    timers().add(c.delay, b.fn());
    timers().add(c.delay, d.fn());
    // a removes itself and d; b, later in the same pass, is still called.
    a.onCall = [&] {
      timers().remove(a.fn());
      timers().remove(d.fn());
    };
    advance(c.delay, 10);
    EXPECT_EQ(a.calls.size(), 1u);
    EXPECT_EQ(b.calls.size(), 1u);
    EXPECT_TRUE(d.calls.empty());
    advance(c.delay, 10);
    EXPECT_EQ(a.calls.size(), 1u);
    // At least two, as the routes differ here: the 20 ms item waits only 10 ms after a call and
    // runs at 20, 30 and 40, the pooled one at 500 and 1000.
    EXPECT_GE(b.calls.size(), 2u);
    EXPECT_TRUE(d.calls.empty());
    // The probes end with this iteration, so the last item that still refers to one must go first.
    timers().remove(b.fn());
  }
}

TEST_F(TimerManagerTest, RemoveAndReAddFromItsOwnCall) {
  Probe p;
  Probe other;
  // Keeps the shared timer in use while p is removed, so p's new item joins the same timer in the
  // middle of its pass.
  timers().add(300, other.fn());
  timers().add(300, p.fn());
  bool rearmed = false;
  p.onCall = [&] {
    // Limits the re-add to the first call; the second must let the one-loop item end.
    if (rearmed) return;
    rearmed = true;
    timers().remove(p.fn());
    timers().add(300, p.fn(), 1);
  };
  advance(300, 10);
  EXPECT_EQ(p.calls, (std::vector<int64_t>{300}));  // once in that pass
  advance(300, 10);
  EXPECT_EQ(p.calls, (std::vector<int64_t>{300, 600}));
  EXPECT_FALSE(timers().hasTimer(p.fn()));
  EXPECT_EQ(other.calls.size(), 2u);
}

// A restart in place calls at the times a remove and an add of the same delay would, on the timer it had.
TEST_F(TimerManagerTest, RestartCallsWhenARemoveAndAnAddWould) {
  struct Case {
    const char* name;
    int64_t delay;
    int loops;
    bool shared;        // another item on the same timer
    bool fromOwnCall;   // restarted from its last loop's call, else half a period after its first call
  };
  const Case cases[] = {{"own timer", 1000, 0, false, false},
                        {"frame item", 50, 0, false, false},
                        {"shared timer", 500, 0, true, false},
                        {"last loop", 1000, 2, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs the same scenario once with a remove and an add and once with restart(), and returns
    // p's call times for comparison.
    auto run = [&](bool inPlace) {
      Probe p, other;
      // The clock runs on between the two runs, so times are later made relative to this start.
      const int64_t start = app().now();
      auto again = [&] {
        if (!inPlace) {
          timers().remove(p.fn());
          timers().add(c.delay, p.fn(), c.loops);
        } else {
          EXPECT_TRUE(timers().restart(p.fn()));
        }
      };
      if (c.shared) timers().add(c.delay, other.fn());
      timers().add(c.delay, p.fn(), c.loops);
      const GameTimer* before = timers().timerOf(p.fn().id());
      if (c.fromOwnCall) {
        p.onCall = [&] {
          // True only on the last loop's call, when the item is about to end; a restart there
          // gives it its full number of loops again.
          if (p.calls.size() == static_cast<size_t>(c.loops)) again();
        };
        advance(c.delay * c.loops, 10);
      } else {
        // With the 1000 ms timer the restart comes at 1500, after the call at 1000, and the next
        // call is due at 2500.
        advance(c.delay + c.delay / 2, 10);
        again();
      }
      if (inPlace) {
        // Restarting in place must not trade the timer for another one, even if the call times
        // would agree.
        EXPECT_EQ(timers().timerOf(p.fn().id()), before);
      }
      advance(c.delay * 4, 10);
      // Both probes are local to this run, so their items must not survive it.
      timers().remove(p.fn());
      timers().remove(other.fn());
      for (auto& t : p.calls) t -= start;
      return p.calls;
    };
    const auto removedAndAdded = run(false);
    EXPECT_EQ(run(true), removedAndAdded);
    EXPECT_EQ(timers().timersInUse(), 0u);
  }
  Probe none;
  // With no item to restart it returns false and registers nothing.
  EXPECT_FALSE(timers().restart(none.fn()));
  EXPECT_FALSE(timers().hasTimer(none.fn()));
}

TEST_F(TimerManagerTest, SharedTimerAndPool) {
  Probe a, b;
  timers().add(500, a.fn());
  timers().add(500, b.fn());
  EXPECT_EQ(timers().timersInUse(), 1u);
  const GameTimer* shared = timers().timerOf(a.fn().id());
  EXPECT_EQ(timers().timerOf(b.fn().id()), shared);
  // b still needs the timer, so it keeps running; only the removal of the last item returns it to
  // the pool.
  timers().remove(a.fn());
  advance(500, 10);
  EXPECT_EQ(b.calls.size(), 1u);
  timers().remove(b.fn());
  EXPECT_EQ(timers().timersInUse(), 0u);
  EXPECT_EQ(GameTimer::poolSize(), 1u);
  // The pooled timer comes back for the next period, keeping its number.
  timers().add(700, a.fn());
  EXPECT_EQ(timers().timerOf(a.fn().id()), shared);
  EXPECT_EQ(shared->index, 1u);
  EXPECT_EQ(GameTimer::poolSize(), 0u);
  EXPECT_EQ(GameTimer::instanceCount(), 1u);
  advance(700, 10);
  // 500 + 700: the reused timer starts a fresh period at the new add and keeps nothing of the old
  // one.
  EXPECT_EQ(a.calls, (std::vector<int64_t>{1200}));
}

TEST_F(TimerManagerTest, NonExactItemJoinsAnExactTimer) {
  Probe exact, counter;
  timers().add(1000, exact.fn());
  // addTimer() with its defaults accepts a shared timer even at 1000 ms, whereas add() shares at
  // 300 or 500 ms but not at this length.
  timers().addTimer(1000, counter.fn(), 5);
  EXPECT_EQ(timers().timersInUse(), 1u);
  // A second exact item always gets a timer of its own.
  Probe second;
  timers().add(1000, second.fn());
  EXPECT_EQ(timers().timersInUse(), 2u);
}

TEST_F(TimerManagerTest, StoredArgumentsAreReplacedOnReAdd) {
  std::vector<int> seen;
  // A lambda has no identity to compare, so the owner and the name "args" form the key by which
  // the second add finds the first item.
  TimerDriver::TimerArgsFn f = TimerDriver::TimerArgsFn::keyed(
      this, "args", [&](const game::CallBack::Args& a) { seen.push_back(a.empty() ? -1 : std::any_cast<int>(a[0])); });
  timers().add(100, f, 0, {1});
  advance(100, 10);
  // The same delay keeps the rhythm, so the call at 200 ms still comes, now with the new argument.
  timers().add(100, f, 0, {2});
  advance(100, 10);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST_F(TimerManagerTest, FrameHookOnlyWhileFrameItemsExistAndMissingFunctions) {
  Probe p;
  EXPECT_EQ(timers().addTimer(20, Fn()), nullptr);
  EXPECT_FALSE(timers().frameHookActive());
  timers().add(20, p.fn(), 2);
  EXPECT_TRUE(timers().frameHookActive());
  // The two loops are used up at 20 and 30 ms, and the hook must go with the last frame item.
  advance(100, 10);
  EXPECT_EQ(p.calls.size(), 2u);
  EXPECT_FALSE(timers().frameHookActive());
  timers().remove(p.fn());  // nothing to remove
  EXPECT_FALSE(timers().hasTimer(p.fn()));
}

TEST_F(TimerManagerTest, WallClock) {
  EXPECT_EQ(game::getTimer2(), static_cast<double>(app().wallNow()));
  clock->setWallMs(1404259200000);  // 2014-07-02
  // The value is a whole number far below 2^53, so the double holds it exactly and can be compared
  // for equality.
  EXPECT_EQ(game::getTimer2(), 1404259200000.0);
}

}  // namespace
