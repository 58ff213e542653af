/*
 * Checks the battle's layout arithmetic: positions carried between containers, angles between
 * points, centred and concatenated rows, and centring in an area. The fixture publishes a headless
 * runtime's stage as the game's stage, which the position helpers use when no destination is
 * named; one test removes it to see them answer nothing. Most cases use boxes of a known size, so
 * each expected number can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/play/PosHelpTools.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/Quad.h"
#include "platform/render/NullRenderer.h"
#include "shell/startup/StageManager.h"
#include "support/AppFixture.h"

namespace {

using game::PosHelpTools;
using platform::Point;

// A quad has the width and height it is given, while an empty sprite is 0 wide; the row tests need
// both.
std::shared_ptr<platform::Quad> box(double w, double h) { return std::make_shared<platform::Quad>(w, h); }

// A headless stage as the game's stage.
class PosHelp : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    runtime = std::make_unique<platform::DisplayRuntime>(std::make_shared<platform::NullRenderer>());
    runtime->attach(app());
    game::StageManager::gpuStage = runtime->stage();
  }
  // The published stage is dropped before the runtime it came from.
  void TearDown() override {
    game::StageManager::gpuStage.reset();
    runtime.reset();
    AppFixture::TearDown();
  }
  std::unique_ptr<platform::DisplayRuntime> runtime;
};

TEST_F(PosHelp, PositionsCrossContainersAndAnswerNothingWithoutAParent) {
  auto outer = std::make_shared<platform::Sprite>();
  outer->setPosition(100, 50);
  runtime->stage()->addChild(outer);
  auto inner = std::make_shared<platform::Sprite>();
  inner->setPosition(10, 20);
  inner->setScale(2);
  outer->addChild(inner);
  // Worked through the parents: x = 100 + 10 + 2 * 5 = 120 and y = 50 + 20 + 2 * 6 = 82. The scale
  // of inner applies to the box's position but not to inner's own.
  auto fig = box(30, 40);
  fig->setPosition(5, 6);
  inner->addChild(fig);
  auto other = std::make_shared<platform::Sprite>();
  other->setPosition(300, 300);
  runtime->stage()->addChild(other);

  // To the stage by default; to another container; to its own parent gives its own x and y.
  EXPECT_EQ(PosHelpTools::transformPos(fig.get()), (Point{120, 82}));
  // The same stage point seen from a container at 300,300: 120 - 300 = -180 and 82 - 300 = -218.
  EXPECT_EQ(PosHelpTools::transformPos(fig.get(), other.get()), (Point{-180, -218}));
  EXPECT_EQ(PosHelpTools::transformPos(fig.get(), inner.get()), (Point{5, 6}));
  // A point of the parent's space, not the object's own.
  EXPECT_EQ(PosHelpTools::transformPosWithPoint({0, 0}, fig.get(), outer.get()), (Point{10, 20}));

  // Without a parent there is no space to convert from: transformPos falls back to the object's
  // own x and y, while transformPosWithPoint answers nothing.
  auto loose = box(10, 10);
  loose->setPosition(7, 8);
  EXPECT_EQ(PosHelpTools::transformPos(loose.get(), other.get()), (Point{7, 8}));
  EXPECT_FALSE(PosHelpTools::transformPosWithPoint({7, 8}, loose.get(), other.get()));
  EXPECT_FALSE(PosHelpTools::transformPos(nullptr));
  EXPECT_FALSE(PosHelpTools::transformPosWithPoint({1, 1}, nullptr));

  // No destination and no stage: nothing.
  game::StageManager::gpuStage.reset();
  EXPECT_FALSE(PosHelpTools::transformPosWithPoint({5, 6}, fig.get()));
  EXPECT_FALSE(PosHelpTools::transformPos(fig.get()));
  // A named destination needs no stage: 10 + 2 * 5 = 20 and 20 + 2 * 6 = 32.
  EXPECT_EQ(PosHelpTools::transformPos(fig.get(), outer.get()), (Point{20, 32}));
}

TEST_F(PosHelp, AnglesTruncateTheirDeltasAndPointLeftAtPi) {
  struct Case {
    Point from, to;
    double radians;
  };
  // The delta 10.7, 10.2 becomes 10, 10 and gives exactly a quarter of pi. A y delta kept as
  // negative zero would give -pi instead of pi. The 1e12 row rules out wrapping to 32 bits, which
  // would make it -727379968 and turn the angle to pi. The NAN row expects that delta to count as
  // 0.
  const Case cases[] = {
      {{0, 0}, {0.9, -0.9}, 0},      {{0, 0}, {-5, 0}, M_PI},
      {{3, 3}, {3, 3}, 0},           {{0, 0}, {0, 10}, M_PI / 2},  // screen y points down: clockwise
      {{0, 0}, {0, -10}, -M_PI / 2}, {{10, 10}, {20.7, 20.2}, M_PI / 4},
      {{0, 0}, {-5, -0.5}, M_PI},  // -0.5 truncates to 0, which stays on the upper side
      {{0, 0}, {1e12, 0}, 0},        {{0, 0}, {NAN, 5}, M_PI / 2},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(PosHelpTools::calcuAngleWithPos(c.from, c.to), c.radians)
        << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
  EXPECT_DOUBLE_EQ(PosHelpTools::angleToRadian(180), M_PI);
  EXPECT_DOUBLE_EQ(PosHelpTools::angleToRadian(-90), -M_PI / 2);
}

TEST_F(PosHelp, RowsCentreOnlyTheShownObjectsWithAParent) {
  auto panel = std::make_shared<platform::Sprite>();
  auto a = std::make_shared<platform::Sprite>(), b = std::make_shared<platform::Sprite>(),
       c = std::make_shared<platform::Sprite>();
  for (auto& o : {a, b, c}) panel->addChild(o);
  // Empty sprites are 0 wide: each counts as the default width.
  PosHelpTools::layoutCenterObjs(960, 128, 115, {a.get(), b.get(), c.get()});
  // Three widths of 128 and two gaps of 115 make 614, so the row starts at (960 - 614) / 2 = 173
  // and each next object is 128 + 115 = 243 further on.
  EXPECT_DOUBLE_EQ(a->x(), 173);
  EXPECT_DOUBLE_EQ(b->x(), 416);
  EXPECT_DOUBLE_EQ(c->x(), 659);

  // A hidden one between keeps its x; an object without a parent and an absent one are left out too.
  auto w1 = box(100, 10), hidden = box(50, 10), w2 = box(60.5, 10), loose = box(80, 10);
  // loose is left out of the panel on purpose: it is visible, so only its missing parent can
  // exclude it.
  for (auto& o : {w1, hidden, w2}) panel->addChild(o);
  hidden->setVisible(false);
  hidden->setX(-7);
  loose->setX(-9);
  PosHelpTools::layoutCenterObjs(400, 128, 20, {w1.get(), hidden.get(), nullptr, loose.get(), w2.get()});
  // Only the two shown boxes count: 100 + 20 + 60.5 = 180.5, so the row starts at 109.75. The
  // hidden box adds neither its width nor a gap, and fractions are kept.
  EXPECT_DOUBLE_EQ(w1->x(), (400 - 180.5) / 2);
  EXPECT_DOUBLE_EQ(w2->x(), (400 - 180.5) / 2 + 120);
  EXPECT_DOUBLE_EQ(hidden->x(), -7);
  EXPECT_DOUBLE_EQ(loose->x(), -9);

  // Nothing to lay out: nothing moves.
  PosHelpTools::layoutCenterObjs(400, 128, 20, {hidden.get(), loose.get()});
  EXPECT_DOUBLE_EQ(hidden->x(), -7);
}

TEST_F(PosHelp, ConcatenatedRowsStepByWholePixelsAndSkipEmptyEntries) {
  auto former = std::make_shared<platform::Sprite>();
  auto a = box(10.6, 5), b = box(20.5, 5), c = box(4, 5);
  former->addChild(a);
  // The second argument is the x of the first object. The box a already has a parent and must move
  // over to the new row; the null entry takes up no space.
  auto row = PosHelpTools::concatDisplayObject({a, nullptr, b, c}, 10);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->numChildren(), 3);
  EXPECT_EQ(a->parent(), row.get());
  EXPECT_EQ(former->numChildren(), 0);
  EXPECT_DOUBLE_EQ(a->x(), 10);
  EXPECT_DOUBLE_EQ(b->x(), 20);  // 10 + 10.6 truncated
  EXPECT_DOUBLE_EQ(c->x(), 40);  // 20 + 20.5 truncated
  auto shifted = PosHelpTools::concatDisplayObject({box(3, 3)}, 7.9);
  EXPECT_DOUBLE_EQ(shifted->getChildAt(0)->x(), 7);
  // An empty list still gives a row, not null.
  EXPECT_EQ(PosHelpTools::concatDisplayObject({}, 0)->numChildren(), 0);
}

TEST_F(PosHelp, CentringUsesTheGivenSizeInTheContainerOrTheDesign) {
  auto obj = box(10, 10);
  PosHelpTools::centerObj(obj.get(), 105, 83);
  // The size passed in counts, not the box's own 10 by 10: (960 - 105) / 2 = 427.5 and (640 - 83)
  // / 2 = 278.5, on a design area of 960 by 640.
  EXPECT_DOUBLE_EQ(obj->x(), 427.5);
  EXPECT_DOUBLE_EQ(obj->y(), 278.5);
  auto area = box(200, 100);
  PosHelpTools::centerObj(obj.get(), 50, 20, area.get());
  // (200 - 50) / 2 = 75 and (100 - 20) / 2 = 40, measured from the area's own corner; the box need
  // not be its child.
  EXPECT_DOUBLE_EQ(obj->x(), 75);
  EXPECT_DOUBLE_EQ(obj->y(), 40);
  // Has no expectation: the test passes if the call returns.
  PosHelpTools::centerObj(nullptr, 50, 20);
}

}  // namespace
