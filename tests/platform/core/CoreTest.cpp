/*
 * Checks the core services that the rest of the platform runs on: event dispatch, callbacks,
 * timers, the app loop's phases, singletons and the log. Time comes from the fixture's clock, so
 * nothing waits for real time. advance(total, step) moves that clock and turns the loop in steps,
 * while app().runOnce() turns it once without moving the clock. Many tests append to a vector or
 * add distinct amounts to a counter, so one comparison shows both what ran and in which order or
 * how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Callback.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/core/Timers.h"
#include "support/AppFixture.h"

using namespace platform;

namespace {

// The handlers add 1 and 100, so the sum tells which of them ran: 101 is one call of each, and 201
// means that only onOther ran the second time.
struct Owner {
  int hits = 0;
  void onEvent(Event&) { ++hits; }
  void onOther(Event&) { hits += 100; }
};

class CoreTest : public testsupport::AppFixture {};

}  // namespace

TEST_F(CoreTest, SameMemberOfSameOwnerIsOneListener) {
  EventDispatcher d;
  Owner a, b;
  d.addEventListener("x", Listener::bind(&a, &Owner::onEvent));
  d.addEventListener("x", Listener::bind(&a, &Owner::onEvent));  // same identity: ignored
  d.addEventListener("x", Listener::bind(&b, &Owner::onEvent));  // other owner
  d.addEventListener("x", Listener::bind(&a, &Owner::onOther));  // other member
  d.dispatchEventWith("x");
  EXPECT_EQ(a.hits, 101);
  EXPECT_EQ(b.hits, 1);

  // A newly bound listener with the same owner and member is enough to remove the first one, so
  // callers need not keep the original.
  d.removeEventListener("x", Listener::bind(&a, &Owner::onEvent));
  d.dispatchEventWith("x");
  EXPECT_EQ(a.hits, 201);
  EXPECT_TRUE(d.hasEventListener("x", Listener::bind(&b, &Owner::onEvent).id()));
}

TEST_F(CoreTest, LambdasAreDistinctKeyedAreNot) {
  EventDispatcher d;
  int n = 0;
  d.addEventListener("x", [&](Event&) { ++n; });
  d.addEventListener("x", [&](Event&) { ++n; });
  d.addEventListener("x", Listener::keyed(&d, "k", [&](Event&) { n += 10; }));
  d.addEventListener("x", Listener::keyed(&d, "k", [&](Event&) { n += 10; }));
  d.dispatchEventWith("x");
  // The two lambdas add 1 each although their code is the same. The two keyed listeners share
  // owner and key and count as one, adding 10.
  EXPECT_EQ(n, 12);
}

TEST_F(CoreTest, AnEmptyCallableMakesAnEmptyCallbackThatCallsNothing) {
  std::function<void(const Event&)> otherSignature;  // would be wrapped as a set function that throws
  void (*nullFn)(Event&) = nullptr;
  EXPECT_FALSE(Listener(otherSignature));
  EXPECT_FALSE(Listener(nullFn));
  EXPECT_FALSE(Listener(std::function<void(Event&)>()));
  EXPECT_FALSE(Callback<int()>(std::function<long()>()));
  // Calling an empty callback gives the return type's zero value, where an empty std::function
  // would throw.
  EXPECT_EQ(Callback<int()>(std::function<long()>())(), 0);
  Event e("x");
  Listener{otherSignature}(e);  // no throw
  EXPECT_TRUE(Listener([](Event&) {}));
}

TEST_F(CoreTest, RemovalDuringDispatchAndSelfDestruction) {
  auto d = std::make_unique<EventDispatcher>();
  std::vector<std::string> calls;
  Listener second([&](Event&) { calls.push_back("second"); });
  // Both changes happen while the dispatch is under way: the removed listener must not get its
  // turn, and the added one must not join this round.
  d->addEventListener("x", [&](Event&) {
    calls.push_back("first");
    d->removeEventListener("x", second);
    d->addEventListener("x", [&](Event&) { calls.push_back("added"); });
  });
  d->addEventListener("x", second);
  d->dispatchEventWith("x");
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));

  // A listener that destroys its dispatcher ends the dispatch without touching freed memory.
  calls.clear();
  auto e = std::make_unique<EventDispatcher>();
  e->addEventListener("y", [&](Event&) {
    // The callback still uses its captured reference to calls after this, so the dispatch has to
    // keep the running callable alive although its dispatcher is gone.
    e.reset();
    calls.push_back("gone");
  });
  e->addEventListener("y", [&](Event&) { calls.push_back("never"); });
  e->dispatchEventWith("y");
  EXPECT_EQ(calls, (std::vector<std::string>{"gone"}));
}

TEST_F(CoreTest, StopImmediatePropagationAndData) {
  EventDispatcher d;
  int seen = 0;
  d.addEventListener("x", [&](Event& e) {
    seen = *e.dataAs<int>();
    e.stopImmediatePropagation();
  });
  d.addEventListener("x", [&](Event&) { seen = -1; });
  // The 7 travels as the event's data. The second listener would overwrite seen with -1, so
  // finding 7 afterwards also proves that it was skipped.
  EXPECT_FALSE(d.dispatchEventWith("x", false, 7));
  EXPECT_EQ(seen, 7);
}

TEST_F(CoreTest, TimeoutsFireInDueOrderThenInsertionOrder) {
  std::vector<int> order;
  auto& t = app().timers();
  t.setTimeout([&] { order.push_back(3); }, 300);
  t.setTimeout([&] { order.push_back(1); }, 100);
  // Sits between two live timers due at the same moment, so removing it must not disturb their
  // insertion order.
  uint32_t cancelled = t.setTimeout([&] { order.push_back(99); }, 100);
  t.setTimeout([&] { order.push_back(2); }, 100);
  t.clear(cancelled);
  t.clear(cancelled);  // twice is harmless
  advance(99);
  EXPECT_TRUE(order.empty());
  // Reaches exactly 100 ms: a timer fires once its due time is reached, not only after it has
  // passed.
  advance(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  advance(200);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(t.pendingCount(), 0u);
}

TEST_F(CoreTest, ZeroDelayTimeoutFromCallbackWaitsForNextTurn) {
  int n = 0;
  app().timers().setTimeout(
      [&] {
        ++n;
        // If this ran in the same turn, a callback that keeps rescheduling itself with no delay
        // would never let the turn end.
        app().timers().setTimeout([&] { ++n; }, 0);
      },
      0);
  app().runOnce();
  EXPECT_EQ(n, 1);
  app().runOnce();
  EXPECT_EQ(n, 2);
}

TEST_F(CoreTest, RepeatingTimerCountsStopsAndResets) {
  Timer timer(100, 3);
  int ticks = 0, complete = 0;
  timer.addEventListener(Timer::TIMER, [&](Event&) { ++ticks; });
  timer.addEventListener(Timer::TIMER_COMPLETE, [&](Event&) { ++complete; });
  timer.start();
  // Ticks fall at 100 and 200 ms. The next 100 ms pass the 300 ms mark, where the third tick also
  // completes the timer and stops it.
  advance(250, 10);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(timer.currentCount(), 2);
  advance(100, 10);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(complete, 1);
  EXPECT_FALSE(timer.running());
  advance(500, 10);
  EXPECT_EQ(ticks, 3);

  timer.reset();
  EXPECT_EQ(timer.currentCount(), 0);
  timer.start();
  advance(100, 10);
  // reset() clears the timer's own count, while ticks belongs to the test and goes on from 3.
  EXPECT_EQ(ticks, 4);
  timer.stop();
  advance(1000, 10);
  EXPECT_EQ(ticks, 4);
}

TEST_F(CoreTest, IntervalDropsMissedTicksAfterAStall) {
  int n = 0;
  app().timers().setInterval([&] { ++n; }, 10);
  clock->advance(1000);  // the loop did not turn for a second
  app().runOnce();
  // A hundred intervals of 10 ms have passed, yet they collapse into one call. The next call comes
  // 10 ms later, with no catching up.
  EXPECT_EQ(n, 1);
  advance(10, 10);
  EXPECT_EQ(n, 2);
}

TEST_F(CoreTest, RuntimeFrameEventCarriesElapsedTime) {
  std::vector<int64_t> steps;
  app().runtime().addEventListener(App::ENTER_FRAME, [&](Event& e) { steps.push_back(*e.dataAs<int64_t>()); });
  advance(40, 16);
  // 40 ms in steps of 16 leaves a last step of 8, and the event reports that real length.
  EXPECT_EQ(steps, (std::vector<int64_t>{16, 16, 8}));
}

TEST_F(CoreTest, HooksRunInPhaseOrderAndPostedCallsOnTheLoop) {
  std::vector<std::string> order;
  // The hooks are registered in the reverse of the order they run in, so a pass cannot come from
  // registration order.
  app().addHook(App::Phase::Render, [&] { order.push_back("render"); });
  app().addHook(App::Phase::DisplayFrame, [&] { order.push_back("display"); });
  app().addHook(App::Phase::Io, [&] { order.push_back("io"); });
  app().addHook(App::Phase::Input, [&] { order.push_back("input"); });
  app().runtime().addEventListener(App::ENTER_FRAME, [&](Event&) { order.push_back("frame"); });
  std::thread other([&] { app().post([&] { order.push_back(app().isLoopThread() ? "posted-on-loop" : "bad"); }); });
  // Joining before the turn makes sure the call is already queued, and the loop is then the only
  // thread touching order.
  other.join();
  app().runOnce();
  EXPECT_EQ(order, (std::vector<std::string>{"input", "io", "posted-on-loop", "frame", "display", "render"}));
}

// More hooks in a phase than the turn keeps on its stack: each present at the start runs once, in order, unless
// an earlier one removed it; a hook that removes itself finishes with its captures whole; one added runs next turn.
TEST_F(CoreTest, HooksAddedOrRemovedWhileAPhaseRunsTakeEffectAsRegistered) {
  std::vector<int> ran;
  std::vector<int> ids(20);
  for (int i = 0; i < 20; ++i) {
    // ids is captured by reference because a hook's id is known only after addHook returns. The
    // tag is owned by the capture, so hook 3 reading it after removing itself would fail if its
    // captures had been destroyed.
    ids[static_cast<size_t>(i)] = app().addHook(App::Phase::Io, [&, i, tag = std::make_shared<int>(i)] {
      if (i == 3) app().removeHook(ids[3]);  // itself: its captures stay whole until it returns
      ran.push_back(*tag);
      if (i == 5) app().removeHook(ids[18]);
      if (i == 17) app().addHook(App::Phase::Io, [&] { ran.push_back(100); });
    });
  }
  app().runOnce();
  std::vector<int> first;
  for (int i = 0; i < 20; ++i)
    if (i != 18) first.push_back(i);
  // Hook 18 was removed by hook 5 before its turn. The 100 is absent, as the hook that pushes it
  // was added during this turn.
  EXPECT_EQ(ran, first);
  ran.clear();
  app().runOnce();
  std::vector<int> second;
  for (int i = 0; i < 20; ++i)
    if (i != 3 && i != 18) second.push_back(i);
  // Hook 17 adds another such hook in this turn as well, but that one has to wait too, so 100
  // appears once.
  second.push_back(100);
  EXPECT_EQ(ran, second);
}

namespace {
struct Counted {
  static inline int alive = 0;
  Counted() { ++alive; }
  ~Counted() { --alive; }
};
}  // namespace

TEST_F(CoreTest, SingletonsResetForTests) {
  // The first call creates the instance, and the reset below must destroy it, not merely forget
  // it, for alive to return to 0.
  Singleton<Counted>::getInstance();
  EXPECT_EQ(Counted::alive, 1);
  EXPECT_TRUE(Singleton<Counted>::exists());
  resetSingletonsForTests();
  EXPECT_EQ(Counted::alive, 0);
  EXPECT_FALSE(Singleton<Counted>::exists());
}

namespace {
// Counts how often a log line formats it.
struct Formatted {
  // A pointer, so copies made on the way to the formatter still share one count.
  int* count;
};
}  // namespace

template <>
struct fmt::formatter<Formatted> : fmt::formatter<int> {
  // Raises the count and prints the new value, so each line carries its own number: "w 1" is the
  // first formatting. Had the two suppressed lines been formatted, the warning would read "w 3".
  auto format(const Formatted& f, format_context& ctx) const { return fmt::formatter<int>::format(++*f.count, ctx); }
};

TEST_F(CoreTest, LinesBelowTheLevelAreNeitherFormattedNorSeen) {
  std::vector<std::string> lines;
  int id = log::addSink([&](log::Level, const std::string& l) { lines.push_back(l); });
  int formats = 0;
  log::setLevel(log::Level::Warn);
  log::debug("d {}", Formatted{&formats});
  log::info("i {}", Formatted{&formats});
  EXPECT_EQ(formats, 0);
  log::warn("w {}", Formatted{&formats});
  log::error("e {}", Formatted{&formats});
  log::setLevel(log::Level::Info);
  log::info("i {}", Formatted{&formats});
  // The sink writes to a local vector by reference, so it has to be removed before the test
  // returns.
  log::removeSink(id);
  EXPECT_EQ(formats, 3);
  EXPECT_EQ(lines, (std::vector<std::string>{"w 1", "e 2", "i 3"}));
}

TEST_F(CoreTest, LogSinksReceiveLines) {
  std::vector<std::string> lines;
  int id = log::addSink([&](log::Level, const std::string& l) { lines.push_back(l); });
  log::info("hello {}", 42);
  log::removeSink(id);
  log::info("not seen");
  EXPECT_EQ(lines, (std::vector<std::string>{"hello 42"}));
}
