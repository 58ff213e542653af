#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/tween/BezierPath.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Support.h"
#include "platform/tween/Tween.h"

using platform::BezierPath;
using platform::PathPoint;
using Type = platform::BezierPath::Type;

namespace {

struct PathCase {
  Type type;
  std::vector<PathPoint> points;
  PathPoint at0, atHalf, at1;
};

TEST(BezierPath, PointsAtStartMiddleAndEnd) {
  const PathCase cases[] = {
      {Type::Quadratic, {{0, 0}, {50, 100}, {100, 0}}, {0, 0}, {50, 50}, {100, 0}},
      {Type::Cubic, {{0, 0}, {0, 100}, {100, 100}, {100, 0}}, {0, 0}, {50, 75}, {100, 0}},
      // Two quadratic segments: t = 0.5 is the shared anchor.
      {Type::Quadratic, {{0, 0}, {10, 10}, {20, 0}, {30, -10}, {40, 0}}, {0, 0}, {20, 0}, {40, 0}},
      // A curve through points passes through each of them.
      {Type::Through, {{0, 0}, {25, -25}, {60, 10}}, {0, 0}, {25, -25}, {60, 10}},
      {Type::Through, {{0, 0}, {100, 50}}, {0, 0}, {50, 25}, {100, 50}},
  };
  for (const auto& c : cases) {
    BezierPath path(c.type, c.points);
    ASSERT_TRUE(path.valid());
    auto check = [](PathPoint p, PathPoint e, double t) {
      EXPECT_NEAR(p.x, e.x, 1e-9) << "t " << t;
      EXPECT_NEAR(p.y, e.y, 1e-9) << "t " << t;
    };
    check(path.pointAt(0), c.at0, 0);
    check(path.pointAt(0.5), c.atHalf, 0.5);
    check(path.pointAt(1), c.at1, 1);
  }
}

TEST(BezierPath, WrongPointCountsGiveAnInvalidPath) {
  EXPECT_FALSE(BezierPath(Type::Quadratic, {{0, 0}, {1, 1}}).valid());
  EXPECT_FALSE(BezierPath(Type::Quadratic, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}).valid());
  EXPECT_FALSE(BezierPath(Type::Cubic, {{0, 0}, {1, 1}, {2, 2}}).valid());
  EXPECT_FALSE(BezierPath(Type::Through, {{0, 0}}).valid());
  BezierPath empty;
  EXPECT_EQ(empty.pointAt(0.5).x, 0.0);
  double angle = 0;
  EXPECT_FALSE(empty.angleAt(0.5, angle));
}

TEST(BezierPath, TweenMovesAlongThePathWithEaseAndOrientation) {
  auto target = std::make_shared<tweentest::FakeTarget>();
  target->props["x"] = 0;
  target->props["y"] = 0;
  platform::Juggler juggler;
  auto tween = std::make_shared<platform::Tween>(target, 1);
  tween->bezierTo(Type::Quadratic, {{50, 100}, {100, 0}}, true);
  juggler.add(tween);
  juggler.advanceTime(0.5);
  EXPECT_NEAR((*target)["x"], 50, 1e-9);
  EXPECT_NEAR((*target)["y"], 50, 1e-9);
  EXPECT_NEAR((*target)["rotation"], 0, 1e-9);  // level at the top of the arc
  juggler.advanceTime(0.5);
  EXPECT_EQ((*target)["x"], 100.0);
  EXPECT_EQ((*target)["y"], 0.0);
  EXPECT_NEAR((*target)["rotation"], std::atan2(-200, 100), 1e-9);  // rising to the right (y points down)

  // The ease acts on the path parameter: ease-in at half time is a quarter of the way along.
  auto eased = std::make_shared<tweentest::FakeTarget>();
  auto t2 = std::make_shared<platform::Tween>(eased, 1, platform::Ease::EaseIn);
  t2->bezierTo(Type::Through, {{100, 0}});
  juggler.add(t2);
  juggler.advanceTime(0.5);
  EXPECT_NEAR((*eased)["x"], 25, 1e-9);

  // A path with the wrong number of points is ignored.
  auto t3 = std::make_shared<platform::Tween>(eased, 1);
  t3->bezierTo(Type::Cubic, {{1, 1}});
  juggler.add(t3);
  juggler.advanceTime(0.5);
  EXPECT_NEAR((*eased)["x"], 100, 1e-9);  // only t2 moved it
}

}  // namespace
