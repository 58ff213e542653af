// A touch that follows a drag belongs to whoever it lands on: a drag whose finger rests before it lifts leaves
// the content still, and the next tap reaches the button under it; a real throw is still caught by a finger.
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/TouchClaims.h"

namespace controls_test {
namespace {

using namespace platform;

class TouchAfterDragTest : public ControlsFixture {
 protected:
  void SetUp() override {
    ControlsFixture::SetUp();
    map = std::make_shared<ScrollContainer>();
    map->setSize(960, 640);
    map->setVerticalScrollPolicy(ScrollPolicy::Off);
    map->addContent(box(2000, 640));
    button = std::make_shared<Button>();
    button->setDefaultSkin(box(100, 100, 0x3366CC));
    button->setPosition(1000, 200);
    map->addContent(button);
    stage->addChild(map);
    button->addEventListener(Button::TRIGGERED, taps.listener());
    frame();
  }
  // A drag as the road scripts make it: a move each frame over `ms`, the finger still for `restMs`, then up.
  void slowDrag(Point from, Point to, int ms, int restMs) {
    const int steps = ms / 16;
    touch->down(from.x, from.y);
    for (int i = 1; i <= steps; ++i)
      touch->move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    touch->hold(restMs);
    touch->up(to.x, to.y);
  }
  // Taps the button where it stands now.
  void tapButton() {
    const Point p = button->localToGlobal({50, 50});
    touch->tap(p.x, p.y);
  }

  std::shared_ptr<ScrollContainer> map;
  std::shared_ptr<Button> button;
  EventCounter taps;
};

}  // namespace

TEST_F(TouchAfterDragTest, ADragThatEndsAtRestLeavesTheNextTapToTheButton) {
  for (int rest : {16, 100}) {
    SCOPED_TRACE(rest);
    taps.count = 0;
    const double before = map->horizontalScrollPosition();
    slowDrag({700, 400}, {500, 400}, 800, rest);
    const double released = map->horizontalScrollPosition();
    EXPECT_GT(released - before, 150) << "the map follows the finger";
    touch->hold(300);
    EXPECT_EQ(map->horizontalScrollPosition(), released) << "the content stays where the finger left it";
    EXPECT_FALSE(map->isScrolling());
    tapButton();
    EXPECT_EQ(taps.count, 1) << "the first tap after the drag";
    EXPECT_FALSE(TouchClaims::getInstance().getClaim(1));
    map->setHorizontalScrollPosition(0);
    frame();
  }
}

TEST_F(TouchAfterDragTest, AThrowStillCoastsAndAFingerOnMovingContentCatchesIt) {
  touch->drag({700, 400}, {400, 400}, 6);  // lifts while moving
  const double released = map->horizontalScrollPosition();
  touch->hold(50);
  EXPECT_GT(map->horizontalScrollPosition(), released) << "the throw coasts on";
  ASSERT_TRUE(map->isScrolling());
  tapButton();
  EXPECT_EQ(taps.count, 0) << "the touch that stops the content taps nothing";
  EXPECT_FALSE(map->isScrolling());
  tapButton();
  EXPECT_EQ(taps.count, 1);
}

// A piece of content that keeps the release of a press to itself (as a tip does on some systems): the map never
// sees that press end, and the next press, put down elsewhere, drags from its own start without a jump.
TEST_F(TouchAfterDragTest, APressWhoseEndIsStoppedBelowLeavesTheNextDragItsOwnStart) {
  auto keeper = box(100, 100, 0xCC3366);
  keeper->setPosition(100, 100);
  keeper->setTouchable(true);
  keeper->addEventListener(TouchEvent::TOUCH, Listener::keyed(this, "keeper", [&](Event& e) {
                             auto& te = static_cast<TouchEvent&>(e);
                             if (te.getTouch(keeper.get(), TouchPhase::Ended)) te.stopImmediatePropagation();
                           }));
  map->addContent(keeper);
  frame();
  touch->down(150, 150);
  touch->hold(600);
  touch->up(150, 150);
  const double before = map->horizontalScrollPosition();
  touch->down(700, 400);
  for (int i = 1; i <= 10; ++i) touch->move(700 - 3 * i, 400);
  EXPECT_NEAR(map->horizontalScrollPosition() - before, 30 - 12, 0.5) << "follows past the 10 px threshold";
  touch->up(670, 400);
}

}  // namespace controls_test
