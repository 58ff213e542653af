/*
 * Feeds touch inputs into a running display tree and checks which objects hear of them, in what
 * order and at which local position. The fixture puts two 50 x 50 quads in a panel at (100, 100),
 * so a covers 100 to 150 and b covers 300 to 350 across the stage. Recording listeners append to
 * one shared list that grows through a test, so later steps either clear it or count on from the
 * earlier entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DisplayTestUtil.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"

using namespace platform;
using displaytest::DisplayFixture;

namespace {

struct Seen {
  std::string who;
  int id;
  TouchPhase phase;
  double x, y;  // in the listener's space
};

// Records every touch that concerns the object, as the object sees it.
void record(const std::shared_ptr<DisplayObject>& o, const std::string& who, std::vector<Seen>& out) {
  // A raw pointer is captured because the object stores the listener: capturing the shared_ptr
  // would make the object keep itself alive. The list is held by reference and must outlive the
  // dispatching.
  DisplayObject* self = o.get();
  o->addEventListener(TouchEvent::TOUCH, [self, who, &out](Event& e) {
    auto& te = static_cast<TouchEvent&>(e);
    for (const Touch* t : te.getTouches(self)) {
      Point p = t->getLocation(self);
      out.push_back({who, t->id, t->phase, p.x, p.y});
    }
  });
}

class TouchTest : public DisplayFixture {
 protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    panel = std::make_shared<Sprite>();
    panel->setPosition(100, 100);
    a = std::make_shared<Quad>(50, 50);
    b = std::make_shared<Quad>(50, 50);
    b->setX(200);
    panel->addChild(a);
    panel->addChild(b);
    stage().addChild(panel);
  }
  std::shared_ptr<Sprite> panel;
  std::shared_ptr<Quad> a, b;
  std::vector<Seen> seen;
};

}  // namespace

TEST_F(TouchTest, TouchIsCapturedByWhereItBegan) {
  record(a, "a", seen);
  record(b, "b", seen);
  touch(1, TouchPhase::Began, 110, 120);
  touch(1, TouchPhase::Moved, 310, 120);  // over b now
  touch(1, TouchPhase::Ended, 320, 125);
  ASSERT_EQ(seen.size(), 3u);
  for (auto& s : seen) EXPECT_EQ(s.who, "a");
  EXPECT_EQ(seen[0].phase, TouchPhase::Began);
  EXPECT_DOUBLE_EQ(seen[0].x, 10);
  EXPECT_DOUBLE_EQ(seen[0].y, 20);
  EXPECT_EQ(seen[1].phase, TouchPhase::Moved);
  EXPECT_EQ(seen[2].phase, TouchPhase::Ended);
  // Still measured from a's corner though the finger is over b: 320 - 100 = 220, well outside a's
  // own width of 50.
  EXPECT_DOUBLE_EQ(seen[2].x, 220);
  EXPECT_TRUE(runtime->touchProcessor().currentTouches().empty());
}

TEST_F(TouchTest, EventsBubbleUnlessStopped) {
  record(a, "a", seen);
  record(panel, "panel", seen);
  int stageEvents = 0;
  stage().addEventListener(TouchEvent::TOUCH, [&](Event&) { ++stageEvents; });
  touch(1, TouchPhase::Began, 110, 110);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].who, "a");
  EXPECT_EQ(seen[1].who, "panel");
  EXPECT_DOUBLE_EQ(seen[1].x, 10);
  EXPECT_EQ(stageEvents, 1);

  // Registered after the recorder on a, so a still logs the end as the third entry, while the
  // panel and the stage hear nothing.
  a->addEventListener(TouchEvent::TOUCH, [](Event& e) { e.stopPropagation(); });
  touch(1, TouchPhase::Ended, 110, 110);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2].who, "a");
  EXPECT_EQ(stageEvents, 1);
}

TEST_F(TouchTest, MultitouchKeepsTouchesApart) {
  record(a, "a", seen);
  record(b, "b", seen);
  runtime->touchProcessor().enqueue(1, TouchPhase::Began, 110, 110);
  runtime->touchProcessor().enqueue(2, TouchPhase::Began, 310, 110);
  advance(16);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].who, "a");
  EXPECT_EQ(seen[0].id, 1);
  EXPECT_EQ(seen[1].who, "b");
  EXPECT_EQ(seen[1].id, 2);

  // Moving finger 2: only its chain is told, and the event shows finger 1 as stationary.
  seen.clear();
  int panelEvents = 0;
  const Touch* firstSeenByPanel = nullptr;
  // Switched off before the last step, where finger 1 moves and would no longer be Stationary in
  // the panel's event.
  bool watching = true;
  panel->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
    if (!watching) return;
    ++panelEvents;
    firstSeenByPanel = static_cast<TouchEvent&>(e).getTouch(a.get());
    if (firstSeenByPanel) {
      EXPECT_EQ(firstSeenByPanel->phase, TouchPhase::Stationary);
    }
  });
  touch(2, TouchPhase::Moved, 320, 120);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].who, "b");
  EXPECT_EQ(panelEvents, 1);
  // The pointer came from an event that is over, so it is only compared with null and not read.
  EXPECT_NE(firstSeenByPanel, nullptr);
  EXPECT_EQ(runtime->touchProcessor().currentTouches().size(), 2u);

  // Several inputs of one touch in a frame are processed in turn.
  watching = false;
  seen.clear();
  runtime->touchProcessor().enqueue(1, TouchPhase::Moved, 112, 112);
  runtime->touchProcessor().enqueue(1, TouchPhase::Ended, 113, 113);
  advance(16);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].phase, TouchPhase::Moved);
  EXPECT_EQ(seen[1].phase, TouchPhase::Ended);
}

TEST_F(TouchTest, SingleTouchModeIgnoresSecondFinger) {
  runtime->touchProcessor().setMultitouchEnabled(false);
  record(b, "b", seen);
  touch(1, TouchPhase::Began, 110, 110);
  touch(2, TouchPhase::Began, 310, 110);
  touch(2, TouchPhase::Ended, 310, 110);
  // Finger 1 is still down on a when finger 2 arrives, so both the start and the end of finger 2
  // over b are dropped.
  EXPECT_TRUE(seen.empty());
}

TEST_F(TouchTest, HitsSkipHiddenAndUntouchableObjects) {
  auto cover = std::make_shared<Quad>(50, 50);
  cover->setPosition(100, 100);  // over a
  // Added to the stage after the panel, so it lies in front of a and takes the hit first.
  stage().addChild(cover);
  record(a, "a", seen);
  record(cover, "cover", seen);
  touch(1, TouchPhase::Began, 110, 110);
  touch(1, TouchPhase::Ended, 110, 110);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].who, "cover");
  seen.clear();
  cover->setTouchable(false);
  touch(1, TouchPhase::Began, 110, 110);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].who, "a");
  touch(1, TouchPhase::Ended, 110, 110);
  seen.clear();
  // Turned back on so that the next hit depends on visibility alone.
  cover->setTouchable(true);
  cover->setVisible(false);
  touch(1, TouchPhase::Began, 110, 110);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].who, "a");
}

TEST_F(TouchTest, TapCountAndStrayInputs) {
  std::vector<int> taps;
  a->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
    if (auto* t = static_cast<TouchEvent&>(e).getTouch(a.get(), TouchPhase::Began)) taps.push_back(t->tapCount);
  });
  touch(1, TouchPhase::Began, 110, 110);
  touch(1, TouchPhase::Ended, 110, 110);
  touch(1, TouchPhase::Began, 112, 111);
  touch(1, TouchPhase::Ended, 112, 111);
  // A pause this long starts the count again; the second tap counted as 2 because it came soon
  // after the first and only a pixel or two away. The touch begun next is not ended, and it is the
  // one still held in the last check.
  advance(1000);
  touch(1, TouchPhase::Began, 112, 111);
  EXPECT_EQ(taps, (std::vector<int>{1, 2, 1}));

  // Moves and ends of touches that never began, and non-finite positions, are dropped quietly.
  touch(7, TouchPhase::Moved, 110, 110);
  touch(8, TouchPhase::Ended, 110, 110);
  touch(9, TouchPhase::Began, std::nan(""), 3);
  EXPECT_EQ(runtime->touchProcessor().currentTouches().size(), 1u);
}

TEST_F(TouchTest, HoverMovesBetweenTargets) {
  record(a, "a", seen);
  record(b, "b", seen);
  int aHoverOut = 0;
  a->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
    if (!static_cast<TouchEvent&>(e).interactsWith(a.get())) ++aHoverOut;
  });
  touch(0, TouchPhase::Hover, 110, 110);
  touch(0, TouchPhase::Hover, 310, 110);
  // Two entries, not three: the event that tells a of the loss holds no touch for a, so its
  // recorder adds nothing.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].who, "a");
  EXPECT_EQ(seen[1].who, "b");
  EXPECT_EQ(aHoverOut, 1);  // a hears that the hover left it
  touch(0, TouchPhase::Began, 310, 110);
  EXPECT_EQ(seen.back().phase, TouchPhase::Began);
  EXPECT_EQ(seen.back().who, "b");
}

TEST_F(TouchTest, TouchesThroughTheViewport) {
  // A wide window: the stage sits in the middle with bars left and right.
  runtime->setDeviceSize(1136, 640);
  record(a, "a", seen);
  // Positions here are in window pixels. Bars of 88 leave 1136 - 2 * 88 = 960 for the stage, so
  // window x 198 becomes stage x 110 and 10 inside a.
  runtime->pointer(1, TouchPhase::Began, 88 + 110, 110);
  advance(16);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_DOUBLE_EQ(seen[0].x, 10);
  // In the bars nothing is hit.
  runtime->pointer(2, TouchPhase::Began, 40, 110);
  advance(16);
  EXPECT_EQ(seen.size(), 1u);
  // Losing focus ends every touch.
  runtime->focus(false);
  // No frame is advanced between the loss of focus and this check, so the end is delivered at
  // once.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].phase, TouchPhase::Ended);
}
