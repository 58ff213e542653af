#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/DelayedCall.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Support.h"
#include "support/AppFixture.h"

using platform::Juggler;
using platform::Tween;
using tweentest::FakeTarget;
using tweentest::Sprite;

namespace {

class JugglerTest : public testsupport::AppFixture {
 protected:
  Juggler juggler;
};

TEST_F(JugglerTest, MainIsASingletonThatTestsReset) {
  Juggler::main().delayedCall([] {}, 1);
  EXPECT_EQ(&Juggler::main(), &Juggler::main());
  EXPECT_EQ(Juggler::main().size(), 1u);
  platform::resetSingletonsForTests();
  EXPECT_EQ(Juggler::main().size(), 0u);
}

TEST_F(JugglerTest, RemoveTweensFindsTheTargetThroughAnyOfItsBases) {
  auto sprite = std::make_shared<Sprite>();
  auto other = std::make_shared<FakeTarget>();
  juggler.tween(sprite, 1, {{"x", 10}});
  juggler.tween(sprite, 1, {{"alpha", 0}});
  juggler.tween(other, 1, {{"x", 10}});
  bool called = false;
  juggler.delayedCall([&] { called = true; }, 0.5, sprite.get());
  // The TweenTarget base sits at a different address from the Sprite itself.
  ASSERT_NE(static_cast<const void*>(static_cast<platform::TweenTarget*>(sprite.get())),
            static_cast<const void*>(sprite.get()));
  EXPECT_TRUE(juggler.containsTweens(sprite.get()));
  EXPECT_TRUE(juggler.containsTweens(static_cast<platform::TweenTarget*>(sprite.get())));

  juggler.removeTweens(sprite.get());
  EXPECT_FALSE(juggler.containsTweens(sprite.get()));
  EXPECT_TRUE(juggler.containsTweens(other.get()));
  EXPECT_EQ(juggler.size(), 1u);
  juggler.advanceTime(1);
  EXPECT_FALSE(called);
  EXPECT_EQ((*sprite)["x"], 0.0);
  EXPECT_EQ((*other)["x"], 10.0);
}

TEST_F(JugglerTest, AddAndRemoveDuringAdvance) {
  auto target = std::make_shared<FakeTarget>();
  auto a = std::make_shared<Tween>(target, 1);
  auto b = std::make_shared<Tween>(target, 1);
  auto late = std::make_shared<Tween>(target, 1);
  a->animate("x", 100);
  b->animate("y", 100);
  late->animate("alpha", 0);
  // a removes b (after it in the list) and adds late: b is not advanced again, late waits for the next frame.
  a->onUpdate = [&] {
    juggler.remove(b.get());
    juggler.add(late);
  };
  juggler.add(a);
  juggler.add(b);
  juggler.advanceTime(0.5);
  EXPECT_EQ((*target)["x"], 50.0);
  EXPECT_EQ((*target)["y"], 0.0);
  EXPECT_EQ((*target)["alpha"], 1.0);
  EXPECT_FALSE(juggler.contains(b.get()));
  juggler.advanceTime(0.5);
  EXPECT_EQ((*target)["alpha"], 0.5);

  // A callback that purges everything, itself included.
  int ran = 0;
  juggler.delayedCall([&] { ++ran, juggler.purge(); }, 0.1);
  juggler.delayedCall([&] { ++ran; }, 0.1);
  juggler.advanceTime(0.1);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(juggler.size(), 0u);
}

TEST_F(JugglerTest, JugglerDestroyedByItsOwnCallbackStopsSafely) {
  auto owned = std::make_unique<Juggler>();
  int after = 0;
  owned->delayedCall([&] { owned.reset(); }, 0.1);
  owned->delayedCall([&] { ++after; }, 0.1);
  owned->advanceTime(0.2);
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(after, 0);
}

TEST_F(JugglerTest, DelayedCallCancelAndRepeat) {
  int a = 0, b = 0, c = 0, forever = 0;
  auto callA = juggler.delayedCall([&] { ++a; }, 0.3);
  auto callB = juggler.delayedCall([&] { ++b; }, 0.3);
  auto callC = juggler.delayedCall([&] { ++c; }, 0.1);
  callC->setRepeatCount(3);
  juggler.delayedCall([&] { ++forever; }, 0.1)->setRepeatCount(0);
  juggler.advanceTime(0.2);
  callA->cancel();
  juggler.remove(callB.get());
  EXPECT_EQ(c, 2);
  juggler.advanceTime(0.5);  // one long frame covers the rest
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(forever, 7);
  EXPECT_FALSE(juggler.contains(callC.get()));
  EXPECT_EQ(juggler.size(), 1u);
}

TEST_F(JugglerTest, TimeScaleAndNestedJugglers) {
  auto target = std::make_shared<FakeTarget>();
  auto inner = std::make_shared<Juggler>();
  inner->setTimeScale(2);  // e.g. a battle at double speed
  inner->tween(target, 1, {{"x", 100}});
  juggler.add(inner);
  juggler.add(inner);  // once only
  EXPECT_EQ(juggler.size(), 1u);
  juggler.advanceTime(0.25);
  EXPECT_EQ((*target)["x"], 50.0);
  juggler.setTimeScale(0);  // paused
  juggler.advanceTime(1);
  EXPECT_EQ((*target)["x"], 50.0);
  juggler.setTimeScale(1);
  juggler.advanceTime(0.25);
  EXPECT_EQ((*target)["x"], 100.0);
  EXPECT_EQ(inner->size(), 0u);
  EXPECT_TRUE(juggler.contains(inner.get()));  // a juggler never completes
}

}  // namespace

TEST_F(JugglerTest, AnObjectRemovedDuringTheWalkStaysWholeUntilTheWalkEndsThenGoes) {
  // The juggler holds the later calls alone: removed by the first, each must neither run nor be freed under the
  // walk, and must be let go once it ends. A nested advance of the same juggler walks a list of its own.
  int ran = 0;
  std::weak_ptr<platform::DelayedCall> second, third;
  juggler.delayedCall(
      [&] {
        ++ran;
        juggler.remove(second.lock().get());
        juggler.advanceTime(0.05);  // the third is not due yet, the walk above goes on after
        juggler.removeTweens(&ran);
      },
      0.1);
  second = juggler.delayedCall([&] { ran += 10; }, 0.1);
  third = juggler.delayedCall([&] { ran += 100; }, 0.2, &ran);
  juggler.advanceTime(0.1);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(second.expired());
  EXPECT_TRUE(third.expired());
  EXPECT_EQ(juggler.size(), 0u);
}

namespace {
// Calls back, then reads its own state again: as a tween does after its completion callback.
struct CallsBackThenCounts : platform::Animatable {
  std::function<void()> during;
  int advanced = 0;
  void advanceTime(double) override {
    if (during) during();
    ++advanced;
  }
};
}  // namespace

TEST_F(JugglerTest, AnObjectWhoseCallbackDestroysItsJugglerFinishesWholeAndIsThenLetGo) {
  auto owned = std::make_unique<Juggler>();
  auto object = std::make_shared<CallsBackThenCounts>();
  std::weak_ptr<CallsBackThenCounts> held = object;
  object->during = [&] { owned.reset(); };
  owned->add(std::move(object));  // the juggler holds it alone
  owned->advanceTime(0.1);
  EXPECT_EQ(owned, nullptr);
  EXPECT_TRUE(held.expired()) << "let go once the walk is over";
}
