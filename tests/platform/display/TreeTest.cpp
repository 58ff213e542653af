/*
 * Builds small display trees and checks their geometry, their child lists and the events that
 * travel through them. The geometry tests set position, pivot, scale, rotation or clipping and
 * compare bounds, hits and matrices with values worked out by hand. The container tests change the
 * tree and compare either the order of the children or a log that listeners write. Where a test
 * looks at an object after its removal, the test's own shared pointer keeps it alive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DisplayTestUtil.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {

// cos(M_PI / 2) is about 6e-17 in doubles, not 0, so rotated corners can miss their round values
// by a little.
void expectRect(const Rectangle& r, double x, double y, double w, double h) {
  EXPECT_NEAR(r.x, x, 1e-9);
  EXPECT_NEAR(r.y, y, 1e-9);
  EXPECT_NEAR(r.width, w, 1e-9);
  EXPECT_NEAR(r.height, h, 1e-9);
}

// Parent at (100, 50) turned a quarter; child 20 x 10 pivoted on its centre, mirrored and doubled, at (30, 0).
struct NestedScene {
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
  std::shared_ptr<Sprite> parent = std::make_shared<Sprite>();
  std::shared_ptr<Quad> child = std::make_shared<Quad>(20, 10);
  NestedScene() {
    parent->setPosition(100, 50);
    // The turn sends a parent point (px, py) to stage (100 - py, 50 + px), which is the mapping
    // behind the expected numbers below.
    parent->setRotation(M_PI / 2);
    child->setPivotX(10);
    child->setPivotY(5);
    // Scaling works about the pivot, so a child x of 0 lands at 30 + (0 - 10) * -2 = 50 in the
    // parent and a child x of 20 at 10: the left edge becomes the right one.
    child->setScaleX(-2);
    child->setX(30);
    parent->addChild(child);
    stage->addChild(parent);
  }
};

}  // namespace

TEST(DisplayGeometry, BoundsAndPointsUnderNestedTransforms) {
  NestedScene s;
  // In the parent the child spans 10 to 50 by -5 to 5; turned, that is 100 - 5 = 95 to 105 across
  // and 50 + 10 = 60 to 100 down, so width and height change places.
  expectRect(s.child->getBounds(s.stage.get()), 95, 60, 10, 40);
  expectRect(s.child->getBounds(s.parent.get()), 10, -5, 40, 10);
  expectRect(s.child->getBounds(s.child.get()), 0, 0, 20, 10);
  expectRect(s.parent->getBounds(s.stage.get()), 95, 60, 10, 40);
  // A width is an extent in the parent's space: 20 * 2 = 40, positive in spite of the mirrored
  // scale.
  EXPECT_NEAR(s.child->width(), 40, 1e-9);

  // The local origin is (50, -5) in the parent, hence (100 + 5, 50 + 50) on the stage;
  // globalToLocal has to undo exactly this.
  Point g = s.child->localToGlobal({0, 0});
  EXPECT_NEAR(g.x, 105, 1e-9);
  EXPECT_NEAR(g.y, 100, 1e-9);
  Point l = s.child->globalToLocal({105, 100});
  EXPECT_NEAR(l.x, 0, 1e-9);
  EXPECT_NEAR(l.y, 0, 1e-9);

  // A sibling's space: through the common parent.
  auto other = std::make_shared<Sprite>();
  other->setPosition(10, 0);
  other->setScale(2);
  s.parent->addChild(other);
  // Goes up to the parent, where the child's origin is (50, -5), then down through the inverse of
  // other: minus 10, then halved, gives (20, -2.5).
  Point p = s.child->getTransformationMatrix(other.get()).transformPoint(0, 0);
  EXPECT_NEAR(p.x, (50 - 10) / 2.0, 1e-9);
  EXPECT_NEAR(p.y, -5 / 2.0, 1e-9);
}

TEST(DisplayGeometry, HitTestFollowsTransformsAndVisibility) {
  NestedScene s;
  EXPECT_EQ(s.stage->hitTest({100, 80}), s.child.get());
  EXPECT_EQ(s.stage->hitTest({100, 59}), s.stage.get());  // just outside the child: the stage itself
  EXPECT_EQ(s.stage->hitTest({-1, 10}), nullptr);         // outside the stage

  s.child->setAlpha(0);  // transparent still hits
  EXPECT_EQ(s.stage->hitTest({100, 80}), s.child.get());
  s.parent->setTouchable(false);  // an untouchable container hides its children
  EXPECT_EQ(s.stage->hitTest({100, 80}), s.stage.get());
  s.parent->setTouchable(true);
  s.parent->setVisible(false);
  EXPECT_EQ(s.stage->hitTest({100, 80}), s.stage.get());
  s.parent->setVisible(true);
  s.child->setScaleX(0);  // not invertible: skipped, not a crash
  EXPECT_EQ(s.stage->hitTest({100, 80}), s.stage.get());
}

TEST(DisplayGeometry, ClipRectLimitsHitsAndBounds) {
  auto box = std::make_shared<Sprite>();
  auto q = std::make_shared<Quad>(100, 100);
  box->addChild(q);
  box->setClipRect(Rectangle{0, 0, 50, 20});
  EXPECT_EQ(box->hitTest({10, 10}), q.get());
  // (60, 10) lies inside the 100 x 100 quad but beyond the clip's right edge at 50; the container
  // does not offer itself as the target either, so the result is null.
  EXPECT_EQ(box->hitTest({60, 10}), nullptr);
  EXPECT_EQ(box->hitTest({10, 30}), nullptr);
  expectRect(box->bounds(), 0, 0, 50, 20);
  box->setClipRect(std::nullopt);
  EXPECT_EQ(box->hitTest({60, 30}), q.get());
}

TEST(DisplayGeometry, SizeSettersScaleAndRecoverFromZero) {
  auto q = std::make_shared<Quad>(50, 20);
  q->setWidth(100);
  EXPECT_DOUBLE_EQ(q->scaleX(), 2);
  q->setWidth(0);
  EXPECT_DOUBLE_EQ(q->width(), 0);
  // The scale has to come from the unscaled width, 25 / 50 = 0.5; dividing the current width by
  // the current scale would be 0 / 0 here.
  q->setWidth(25);  // back from a zero scale
  EXPECT_DOUBLE_EQ(q->scaleX(), 0.5);
  q->setHeight(40);
  EXPECT_DOUBLE_EQ(q->scaleY(), 2);

  // A nine-slice resizes instead of scaling, and its fixed parts shrink evenly below their size.
  auto nine = std::make_shared<Scale9Image>(displaytest::colorTexture(30, 30, 0xFFFFFF), Rectangle{10, 10, 10, 10});
  nine->setWidth(200);
  EXPECT_DOUBLE_EQ(nine->scaleX(), 1);
  EXPECT_DOUBLE_EQ(nine->width(), 200);

  // A texture-less image has no size to scale: setting a width leaves it empty, without failing.
  auto empty = std::make_shared<Image>();
  empty->setWidth(30);
  EXPECT_DOUBLE_EQ(empty->width(), 0);
  EXPECT_EQ(empty->hitTest({0, 0}), nullptr);
}

// A size sets the extent: the mirror is the scale's own, and a negative size (a band with no room left) shows
// nothing rather than turning the object over for the sizes after it.
TEST(DisplayGeometry, SizesKeepTheScalesMirrorAndANegativeSizeShowsNothing) {
  struct Case {
    const char* what;
    double mirror;               // the scale's sign before the sizes
    std::vector<double> sizes;   // set one after the other, as width and as height
    std::vector<double> scales;  // the scale after each
  } cases[] = {
      {"plain", 1, {100, 25}, {2, 0.5}},
      {"plain, past nothing and back", 1, {-30, 25}, {0, 0.5}},
      {"mirrored", -1, {100, 25}, {-2, -0.5}},
      {"mirrored, past nothing and back", -1, {-30, 0, 25}, {-0.0, -0.0, -0.5}},
  };
  for (const auto& c : cases) {
    for (bool width : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (width ? ", width" : ", height"));
      // A fresh quad for each axis: the sizes in a case build on one another, and the mirror must
      // be on the axis under test only.
      auto q = std::make_shared<Quad>(50, 50);
      width ? q->setScaleX(c.mirror) : q->setScaleY(c.mirror);
      for (size_t i = 0; i < c.sizes.size(); ++i) {
        width ? q->setWidth(c.sizes[i]) : q->setHeight(c.sizes[i]);
        const double scale = width ? q->scaleX() : q->scaleY();
        EXPECT_DOUBLE_EQ(scale, c.scales[i]) << "after " << c.sizes[i];
        // 0.0 and -0.0 compare equal, so only the sign bit shows that the mirror outlives a zero
        // size. With mirror -1 the sizes -30, 0, 25 give -0.0, -0.0, -0.5; a lost sign would end
        // at 0.5.
        EXPECT_EQ(std::signbit(scale), std::signbit(c.scales[i])) << "the mirror after " << c.sizes[i];
        EXPECT_EQ(q->hasVisibleArea(), c.sizes[i] > 0) << "shown after " << c.sizes[i];
      }
    }
  }
}

TEST(DisplayGeometry, TransformationMatrixRoundTrips) {
  struct Case {
    double x, y, sx, sy, rot, skx, sky;
  };
  const Case cases[] = {{5, 6, 1, 1, 0, 0, 0},
                        {5, 6, 2, 3, 0.5, 0, 0},
                        {-3, 1, -1, 1, 0, 0, 0},
                        {0, 0, 1.5, 0.5, -2.5, 0, 0},
                        {1, 2, 1, 1, 0, 0.3, -0.2}};
  for (const auto& c : cases) {
    Quad a(10, 10), b(10, 10);
    a.setPosition(c.x, c.y);
    a.setScaleX(c.sx);
    a.setScaleY(c.sy);
    a.setRotation(c.rot);
    a.setSkewX(c.skx);
    a.setSkewY(c.sky);
    // The matrix is taken apart into separate properties, and one matrix can have several such
    // descriptions: scale (-1, 1) equals a half turn with scale (1, -1). So the test compares
    // matrices and not the single properties.
    b.setTransformationMatrix(a.transformationMatrix());
    b.setX(b.x() + 1);  // force a rebuild from the decomposed values
    b.setX(b.x() - 1);
    const Matrix& ma = a.transformationMatrix();
    const Matrix& mb = b.transformationMatrix();
    EXPECT_NEAR(ma.a, mb.a, 1e-9);
    EXPECT_NEAR(ma.b, mb.b, 1e-9);
    EXPECT_NEAR(ma.c, mb.c, 1e-9);
    EXPECT_NEAR(ma.d, mb.d, 1e-9);
    EXPECT_NEAR(ma.tx, mb.tx, 1e-9);
    EXPECT_NEAR(ma.ty, mb.ty, 1e-9);
  }
}

TEST(DisplayGeometry, TweenPropertiesReadAndWrite) {
  Quad q(10, 20);
  for (const char* name : {"x", "y", "scaleX", "scaleY", "rotation", "alpha", "pivotX", "pivotY", "skewX", "skewY"}) {
    EXPECT_TRUE(q.setTweenProperty(name, 0.25)) << name;
    // Starts at a value no property was given, so a getter that reports success without writing
    // would be caught.
    double v = -1;
    EXPECT_TRUE(q.getTweenProperty(name, v)) << name;
    EXPECT_DOUBLE_EQ(v, 0.25) << name;
  }
  // The loop left scale, rotation and skew at 0.25; they are put back because they affect the
  // measured width. With the quad 10 wide, a width of 40 then needs scale 4.
  q.setScale(1);
  q.setRotation(0);
  q.setSkewX(0);
  q.setSkewY(0);
  EXPECT_TRUE(q.setTweenProperty("width", 40));
  EXPECT_DOUBLE_EQ(q.scaleX(), 4);
  double v = 0;
  EXPECT_FALSE(q.getTweenProperty("colour", v));
  EXPECT_FALSE(q.setTweenProperty("colour", 1));
}

// --- containers ------------------------------------------------------------------------------------------------

namespace {
std::vector<std::string> names(const DisplayObjectContainer& c) {
  std::vector<std::string> out;
  for (auto& ch : c.children()) out.push_back(ch->name());
  return out;
}
std::shared_ptr<Quad> named(const std::string& n) {
  auto q = std::make_shared<Quad>(1, 1);
  q->setName(n);
  return q;
}
}  // namespace

TEST(DisplayContainer, ChildOrderOperations) {
  Sprite s;
  auto a = named("a"), b = named("b"), c = named("c"), d = named("d");
  s.addChild(a);
  s.addChild(b);
  s.addChildAt(c, 0);
  EXPECT_EQ(names(s), (std::vector<std::string>{"c", "a", "b"}));
  s.addChild(c);  // already a child: moves to the top
  EXPECT_EQ(names(s), (std::vector<std::string>{"a", "b", "c"}));
  s.addChildAt(d, 99);  // clamped
  EXPECT_EQ(s.getChildIndex(d.get()), 3);
  // Takes a, b, c, d to d, a, b, c; swapping a and c then gives d, c, b, a.
  s.setChildIndex(d.get(), 0);
  s.swapChildren(a.get(), c.get());
  EXPECT_EQ(names(s), (std::vector<std::string>{"d", "c", "b", "a"}));
  s.swapChildrenAt(0, 3);
  EXPECT_EQ(names(s), (std::vector<std::string>{"a", "c", "b", "d"}));
  s.sortChildren([](const DisplayObject& x, const DisplayObject& y) { return x.name() < y.name(); });
  EXPECT_EQ(names(s), (std::vector<std::string>{"a", "b", "c", "d"}));
  // A negative index counts from the end, so -1 is the last child; an index past the end gives
  // null.
  EXPECT_EQ(s.getChildAt(-1), d);
  EXPECT_EQ(s.getChildAt(4), nullptr);
  EXPECT_EQ(s.getChildByName("c"), c);
  EXPECT_EQ(s.removeChildAt(7), nullptr);
  // Both ends are included: indexes 1 and 2 take out b and c.
  s.removeChildren(1, 2);
  EXPECT_EQ(names(s), (std::vector<std::string>{"a", "d"}));
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(s.removeChild(b.get()), nullptr);  // not a child
}

TEST(DisplayContainer, ReparentingAndCycles) {
  auto p1 = std::make_shared<Sprite>(), p2 = std::make_shared<Sprite>(), inner = std::make_shared<Sprite>();
  auto q = named("q");
  p1->addChild(q);
  // No explicit removal is needed: an object has one parent, and adding it to p2 takes it out of
  // p1.
  p2->addChild(q);
  EXPECT_EQ(p1->numChildren(), 0);
  EXPECT_EQ(q->parent(), p2.get());
  p2->addChild(inner);
  inner->addChild(p2);  // an ancestor: refused
  EXPECT_EQ(p2->parent(), nullptr);
  p2->addChild(p2);
  // Still q and inner: neither refused add changed the list.
  EXPECT_EQ(p2->numChildren(), 2);
  EXPECT_TRUE(p2->contains(q.get()));
  EXPECT_TRUE(p2->contains(p2.get()));
  EXPECT_FALSE(inner->contains(q.get()));
  q->removeFromParent(true);
  EXPECT_TRUE(q->isDisposed());
  EXPECT_EQ(p2->numChildren(), 1);
}

TEST(DisplayContainer, StageEventsReachTheWholeSubtree) {
  auto stage = std::make_shared<Stage>(960, 640);
  auto outer = std::make_shared<Sprite>(), inner = std::make_shared<Sprite>();
  auto leaf = named("leaf");
  outer->setName("outer");
  inner->setName("inner");
  inner->addChild(leaf);
  outer->addChild(inner);
  std::vector<std::string> log;
  for (auto o : std::vector<DisplayObjectPtr>{outer, inner, leaf}) {
    // Copied into the listeners, since the loop's own string is gone by the time events arrive.
    std::string n = o->name();
    for (const char* type : {"added", "addedToStage", "removed", "removedFromStage"})
      o->addEventListener(type, [&log, n](Event& e) {
        // "added" and "removed" bubble: record only where they start.
        if (e.target() == e.currentTarget()) log.push_back(n + ":" + e.type());
      });
  }
  stage->addChild(outer);
  // The branch is told from the top down, and only its root, outer, gets "added"; inner and leaf
  // kept the parents they had.
  EXPECT_EQ(log,
            (std::vector<std::string>{"outer:added", "outer:addedToStage", "inner:addedToStage", "leaf:addedToStage"}));
  EXPECT_EQ(leaf->stage(), stage.get());
  log.clear();
  inner->removeFromParent();
  EXPECT_EQ(log, (std::vector<std::string>{"inner:removed", "inner:removedFromStage", "leaf:removedFromStage"}));
  EXPECT_EQ(leaf->stage(), nullptr);
  log.clear();
  outer->removeFromParent();
  log.clear();
  outer->addChild(inner);  // off the stage: only "added"
  EXPECT_EQ(log, (std::vector<std::string>{"inner:added"}));
}

// The frame event reaches exactly the listening objects, in tree order, however the tree and its listeners
// change: moved branches, listeners added off the stage, objects with two listeners, dropped branches.
TEST(DisplayContainer, FrameEventFollowsListenersThroughTreeChanges) {
  auto stage = std::make_shared<Stage>(960, 640);
  // The tree starts with c inside b inside a, and with d as a's sibling after it.
  auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>(), d = std::make_shared<Sprite>();
  auto c = named("c");
  a->setName("a");
  b->setName("b");
  d->setName("d");
  b->addChild(c);
  a->addChild(b);
  stage->addChild(a);
  stage->addChild(d);
  std::vector<std::string> got;
  // Object and key together name a listener, so unlisten can remove it without keeping the
  // callback. The name is copied in, so the callback does not own the object.
  auto listen = [&](const DisplayObjectPtr& o, const std::string& key) {
    o->addEventListener(DisplayEvents::ENTER_FRAME,
                        Listener::keyed(o.get(), key, [&got, n = o->name()](Event&) { got.push_back(n); }));
  };
  auto unlisten = [](const DisplayObjectPtr& o, const std::string& key) {
    o->removeEventListener(DisplayEvents::ENTER_FRAME, CallbackId::keyed(o.get(), key));
  };
  auto frame = [&] {
    got.clear();
    stage->broadcastEventWith(DisplayEvents::ENTER_FRAME);
    return got;
  };
  using Names = std::vector<std::string>;

  listen(c, "1");
  EXPECT_EQ(frame(), Names{"c"});
  listen(d, "1");
  listen(a, "1");
  // Tree order, not the order of listening, which was c, d, a.
  EXPECT_EQ(frame(), (Names{"a", "c", "d"}));
  d->addChild(b);  // the branch moves with its listener
  EXPECT_EQ(frame(), (Names{"a", "d", "c"}));
  listen(c, "2");  // a second listener: still one target, called twice
  EXPECT_EQ(frame(), (Names{"a", "d", "c", "c"}));
  unlisten(c, "1");
  EXPECT_EQ(frame(), (Names{"a", "d", "c"}));
  unlisten(c, "2");
  EXPECT_EQ(frame(), (Names{"a", "d"}));
  b->removeFromParent();
  listen(c, "3");  // added while off the stage
  EXPECT_EQ(frame(), (Names{"a", "d"}));
  a->addChild(b);
  EXPECT_EQ(frame(), (Names{"a", "c", "d"}));
  // Only a's own listeners go; c, further down the same branch, keeps its one.
  a->removeEventListeners();  // every type at once
  EXPECT_EQ(frame(), (Names{"c", "d"}));
  d->removeEventListeners(DisplayEvents::ENTER_FRAME);
  EXPECT_EQ(frame(), Names{"c"});
  a->removeFromParent();
  // The test's references are dropped so that the branch can be freed; c is still held by its own
  // variable, but off the stage it must not be reached.
  a.reset();
  b.reset();
  EXPECT_EQ(frame(), Names{});
  listen(stage, "1");
  EXPECT_EQ(frame(), Names{""});
}

TEST(DisplayContainer, ListenerMayRemoveDuringRemovalEvents) {
  auto stage = std::make_shared<Stage>(960, 640);
  auto box = std::make_shared<Sprite>();
  auto a = named("a"), b = named("b");
  box->addChild(a);
  box->addChild(b);
  stage->addChild(box);
  // Removing a also takes b away from inside the event: the loop must survive the shrinking list.
  a->addEventListener("removedFromStage", [&](Event&) { b->removeFromParent(); });
  box->removeChildren();
  EXPECT_EQ(box->numChildren(), 0);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), nullptr);
}

TEST(DisplayContainer, BubblingEventsClimbAndStop) {
  auto top = std::make_shared<Sprite>(), mid = std::make_shared<Sprite>();
  auto leaf = named("leaf");
  mid->addChild(leaf);
  top->addChild(mid);
  int topCount = 0, midCount = 0;
  top->addEventListener("ping", [&](Event& e) {
    ++topCount;
    EXPECT_EQ(e.target(), leaf.get());
  });
  mid->addEventListener("ping", [&](Event&) { ++midCount; });
  // Bubbling reaches mid and top; the second dispatch does not bubble and so stays on the leaf,
  // which has no listener.
  leaf->dispatchEventWith("ping", true);
  leaf->dispatchEventWith("ping", false);
  EXPECT_EQ(topCount, 1);
  EXPECT_EQ(midCount, 1);
  // Added after the counter on mid, which therefore still runs and reaches 2, while the climb ends
  // before top, whose count stays at 1.
  mid->addEventListener("ping", [&](Event& e) { e.stopPropagation(); });
  leaf->dispatchEventWith("ping", true);
  EXPECT_EQ(topCount, 1);
  EXPECT_EQ(midCount, 2);
}
