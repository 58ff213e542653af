/*
 * Plays the avatar's presets and moves on the manual clock and samples their pose at chosen
 * moments. Each test puts a figure on the field with figureAt(), starts an action on its Card2D
 * through run() and steps the clock in 5 ms frames before it reads position, pivot, rotation,
 * scale and alpha. The speed level has to be set before run(), since the durations asked for here
 * depend on it. Most checks come in pairs, one shortly before an action should end and one shortly
 * after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "FiguresFixture.h"
#include "battle/figures/Card2D.h"
#include "battle/figures/CardActionManager.h"
#include "platform/tween/Juggler.h"

namespace figurestest {
namespace {

using game::CardActionManager;

constexpr double kDeg = std::numbers::pi / 180;

// A right-side figure (position 12) or a left-side one (3) drawn on the field.
class Presets : public FiguresFixture {
 protected:
  // The field holds the figure as well as the caller, so a test that makes one per loop pass takes
  // it off the field itself before the next.
  std::shared_ptr<game::SceneCardObject> figureAt(int32_t pos, double x = 300, double y = 100) {
    auto f = std::make_shared<game::SceneCardObject>(pos);
    f->setCardData(record(1101, pos));
    f->setPos(pos);
    f->setPosition(x, y);
    field->addChild(f);
    return f;
  }
  // Runs the preset and steps the clock in 5 ms frames.
  void run(game::Card2D& pic, int32_t id, int32_t pos, std::function<void()> cb = {},
           const std::vector<std::any>& args = {}) {
    pic.execute(id, false, pos, std::move(cb), args);
  }
  void step(int64_t ms) { advance(ms, 5); }
  // Compares exactly, without a tolerance: a preset has to put the begin values back, not merely
  // come close to them through its last tween step.
  static bool atRest(const platform::DisplayObject& o) {
    return o.x() == 0 && o.y() == 0 && o.pivotX() == 0 && o.pivotY() == 0 && o.rotation() == 0 && o.scaleX() == 1 &&
           o.scaleY() == 1 && o.alpha() == 1;
  }
};

TEST_F(Presets, PosesPivotAndMoveAsTheirStepsSayThenSnapBack) {
  struct Case {
    int32_t id;
    bool left;
    int64_t atMs;  // into the preset, level 1
    // The shift on screen is x minus pivotX. Preset 4 at 350 ms has 32 - 50 = -18 on the right
    // side and 18 - 0 = 18 on the left, the same thrust in opposite directions.
    double pivotX, pivotY, x, rotationDeg, scaleX, scaleY;
  };
  const Case cases[] = {
      // A turn counter-clockwise on the right, clockwise on the left; then a tilt toward the other side.
      {1, false, 75, 50, 62.5, 50, -90, 1.125, 1.125},
      {1, true, 75, 50, 62.5, 50, 90, 1.125, 1.125},
      {1, false, 325, 50, 62.5, 50, -11.5, 1.35, 1.35},
      {1, true, 325, 50, 62.5, 50, 11.5, 1.35, 1.35},
      {2, false, 150, 50, 62.5, 50, -42.5, 1.2, 1.2},
      {3, false, 150, 50, 62.5, 50, 0, 1.3, 1.3},
      {3, false, 375, 50, 62.5, 50, 0, 1.15, 1.15},
      // The thrust: right side about the centre toward the left, left side about its left edge to the right.
      {4, false, 200, 50, 62.5, 50, 0, 0.4, 1},
      {4, false, 350, 50, 62.5, 32, 0, 1.3, 1},
      {4, true, 350, 0, 62.5, 18, 0, 1.3, 1},
      {4, true, 375, 0, 62.5, 5, 0, 1.15, 1},
      {5, false, 55, 50, 62.5, 50, 0, 0.5, 1},
      {6, false, 150, 50, 62.5, 50, 0, 0, 1},
      {6, false, 350, 50, 62.5, 50, 0, 0, 1},
      {7, false, 100, 100, 125, 100, 0, 0.6, 1.1},
      {7, true, 150, 0, 125, 0, 0, 0.8, 1.05},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("preset " + std::to_string(c.id) + (c.left ? " left" : " right") + " at " + std::to_string(c.atMs));
    auto f = figureAt(c.left ? 3 : 12);
    auto& pic = *f->cardPic();
    run(pic, c.id, f->getPos());
    step(c.atMs);
    EXPECT_NEAR(pic.pivotX(), c.pivotX, 1e-9);
    EXPECT_NEAR(pic.pivotY(), c.pivotY, 1e-9);
    EXPECT_NEAR(pic.x(), c.x, 0.6);
    // The remainder folds the difference into -pi to pi, so -90 and 270 degrees count as the same
    // turn. The 0.03 is in radians, about 1.7 degrees.
    EXPECT_NEAR(std::remainder(pic.rotation() - c.rotationDeg * kDeg, 2 * std::numbers::pi), 0, 0.03);
    EXPECT_NEAR(pic.scaleX(), c.scaleX, 0.03);
    EXPECT_NEAR(pic.scaleY(), c.scaleY, 0.03);
    // Longer than the slowest of these presets, which takes 0.6 s at level 1, so the end is
    // reached from whatever moment was sampled.
    step(700);
    EXPECT_TRUE(atRest(pic)) << "snapped back to the begin pose";
    f->removeFromParent(true);
  }
}

TEST_F(Presets, DurationsDivideByTheSpeedMultiple) {
  const std::pair<int32_t, double> base[] = {{1, 0.35}, {2, 0.3}, {3, 0.6}, {4, 0.4}, {5, 0.25}, {6, 0.4}, {7, 0.2}};
  const double mul[] = {1, 1.8, 2.4};
  auto f = figureAt(12);
  auto& pic = *f->cardPic();
  for (int level = 1; level <= 3; ++level) {
    setLevel(level);
    for (auto [id, seconds] : base) {
      SCOPED_TRACE("preset " + std::to_string(id) + " level " + std::to_string(level));
      // Preset 3 at level 2 gives 0.6 / 1.8 = 333 ms: it must still be playing at 318 ms and be
      // over at 348 ms. The margin of 15 ms is three frames, which absorbs the rounding to whole
      // frames.
      const auto ms = static_cast<int64_t>(seconds / mul[level - 1] * 1000);
      // One figure serves all the runs. That works because each run is checked to end at rest
      // before the next one starts.
      run(pic, id, 12);
      EXPECT_NEAR(pic.actionMgr()->mul(), mul[level - 1], 1e-9);
      step(ms - 15);
      EXPECT_FALSE(atRest(pic)) << "still playing " << ms - 15 << " ms in";
      step(30);
      EXPECT_TRUE(atRest(pic)) << "over " << ms + 15 << " ms in";
    }
  }
}

TEST_F(Presets, UnknownIdsStartNothingButSetTheMultiples) {
  auto f = figureAt(12);
  auto& pic = *f->cardPic();
  setLevel(3);
  int called = 0;
  for (int32_t id : {0, 8, 99999, 100003}) {
    // The arguments are those of a move to (0, 0). An id wrongly taken for a move would carry the
    // figure away from x 300 and call back, and both are checked.
    run(pic, id, 12, [&] { ++called; }, {std::any(platform::Point{0, 0})});
    step(500);
    EXPECT_TRUE(atRest(pic)) << id;
    EXPECT_EQ(f->x(), 300) << id;
  }
  EXPECT_EQ(called, 0);
  EXPECT_NEAR(pic.actionMgr()->mul(), 2.4, 1e-9);
  EXPECT_NEAR(pic.actionMgr()->mul1(), 1.968, 1e-9);
  // Position -1 runs nothing either.
  pic.execute(1, false, -1);
  step(100);
  EXPECT_TRUE(atRest(pic));
}

TEST_F(Presets, AMoveCallsBackOnArrivalOrAfterItsCopiesAndRestoresWhatItShould) {
  struct Case {
    bool copies;
    int level;
    // The two times bracket the callback. With copies at level 3 it is due at 0.3 / 2.4 + 0.32 =
    // 445 ms, between 435 and 455; without copies at level 2 the travel ends at 167 ms and the
    // next frame falls before 175.
    int64_t notYetMs, doneMs;
  };
  // Copies: 0.3 / mul travel plus 0.32 s; without: one frame after the travel.
  const Case cases[] = {{true, 1, 610, 630}, {false, 1, 295, 310}, {true, 3, 435, 455}, {false, 2, 160, 175}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.copies ? "copies" : "no copies") + " level " + std::to_string(c.level));
    setLevel(c.level);
    auto f = figureAt(12, 300, 100);
    auto& pic = *f->cardPic();
    // A pose of the avatar's own that a move keeps (position, pivot) and partly resets (rotation, scale, alpha).
    pic.setPosition(5, 6);
    pic.setPivotX(7);
    pic.setPivotY(8);
    pic.setScale(1.2);
    int called = 0;
    run(pic, CardActionManager::CARD_ACTION_MOVE, 12, [&] { ++called; },
        {std::any(platform::Point{100, 50}), std::any(c.copies)});
    step(c.notYetMs);
    EXPECT_EQ(called, 0);
    step(c.doneMs - c.notYetMs);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(f->x(), 100);
    EXPECT_EQ(f->y(), 50);
    EXPECT_EQ(pic.x(), 5);
    EXPECT_EQ(pic.pivotX(), 7);
    EXPECT_EQ(pic.scaleX(), 1);
    // The move changes where the figure stands but not its home, so the way back is given as an
    // explicit point below.
    EXPECT_EQ(f->homeX(), 300) << "home stays";
    EXPECT_EQ(field->numChildren(), 1) << "every copy has faded and gone";

    // The move back puts the avatar's position and pivot back too.
    run(pic, CardActionManager::CARD_ACTION_MOVE_BACK, 12, [&] { ++called; },
        {std::any(platform::Point{300, 100}), std::any(false)});
    // Enough for each level: the slowest way back, at level 1, takes 300 ms and one frame.
    step(400);
    EXPECT_EQ(called, 2);
    EXPECT_EQ(f->x(), 300);
    EXPECT_TRUE(atRest(pic));
    f->removeFromParent(true);
  }
}

TEST_F(Presets, CopiesTrailTheFigureFaintestLowestAndLeaveInOrder) {
  auto f = figureAt(12, 300, 100);
  auto other = figureAt(13, 500, 100);
  auto& pic = *f->cardPic();
  run(pic, CardActionManager::CARD_ACTION_MOVE, 12, {}, {std::any(platform::Point{100, 50}), std::any(true)});
  // Two figures and four copies. The copies are there as soon as the move starts, before the clock
  // has moved.
  ASSERT_EQ(field->numChildren(), 6);
  for (int i = 0; i < 4; ++i) {
    auto copy = std::dynamic_pointer_cast<game::Card2D>(field->getChildAt(i));
    ASSERT_TRUE(copy) << "copies lie under every figure";
    EXPECT_NEAR(copy->alpha(), (i + 1) / 5.0, 1e-9);
    EXPECT_EQ(copy->x(), 300);
  }
  // Level 1: copy k starts 0.05 x (5 - k) s in, travels 0.1875 s, fades 0.03125 s: the 0.8 copy is gone first,
  // 0.269 s in, the 0.2 copy last, 0.419 s in.
  step(250);
  EXPECT_EQ(field->numChildren(), 6);
  // Now 280 ms in, just past the end of the 0.8 copy at 269 ms.
  step(30);
  EXPECT_EQ(field->numChildren(), 5);
  EXPECT_NEAR(field->getChildAt(0)->alpha(), 0.2, 1e-9) << "the faintest stays longest";
  // Now 410 ms in. The copies end 50 ms apart, at 269, 319, 369 and 419 ms, so three are gone and
  // the two figures remain with the 0.2 copy.
  step(130);
  EXPECT_EQ(field->numChildren(), 3);
  step(20);
  EXPECT_EQ(field->numChildren(), 2);
  // The list keeps its four entries although the copies have left the field, so its size does not
  // tell how many are on show.
  EXPECT_EQ(pic.clones().size(), 4u);
}

TEST_F(Presets, AWalkRestartedRunsOnceAndAResetStopsIt) {
  auto f = figureAt(3);
  auto& pic = *f->cardPic();
  auto& j = platform::Juggler::main();
  pic.setAlpha(0.2);
  run(pic, CardActionManager::CARD_ACTION_WALK, 3);
  EXPECT_EQ(pic.alpha(), 1) << "every preset begins with a full reset";
  // The count of running animations with one walk. A second start that added to the first instead
  // of replacing it would raise this count and make two pulses work on the same scale.
  const size_t once = j.size();
  run(pic, CardActionManager::CARD_ACTION_WALK, 3);
  EXPECT_EQ(j.size(), once);
  double top = 1;
  for (int i = 0; i < 200; ++i) {
    step(10);
    top = std::max(top, pic.scaleX());
  }
  EXPECT_GT(top, 1.05) << "it pulses";
  EXPECT_LE(top, 1.1 + 1e-9);
  EXPECT_TRUE(pic.actionMgr()->walking());
  pic.stopAction();
  EXPECT_FALSE(pic.actionMgr()->walking());
  EXPECT_TRUE(atRest(pic));
  // A pulse that had survived the stop would change the scale again within this time.
  step(500);
  EXPECT_TRUE(atRest(pic));
}

TEST_F(Presets, StopActionEndsAFadeOnTheAvatarAndLeavesItOpaque) {
  auto f = figureAt(12);
  auto& pic = *f->cardPic();
  f->setDeath(true);
  step(300);
  EXPECT_LT(pic.alpha(), 1);
  pic.stopAction();
  // Time for a fade that was only paused, or still queued, to darken the avatar again or to take
  // its alpha down.
  step(1000);
  EXPECT_TRUE(atRest(pic));
}

}  // namespace
}  // namespace figurestest
