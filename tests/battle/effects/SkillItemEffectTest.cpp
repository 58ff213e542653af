/*
 * Checks how a single skill effect shows, times and ends its clip, by stepping display frames by
 * hand and looking at the clip after each step. A test usually writes a small clip, preloads its
 * atlas, makes an effect and plays it; without the preload, play() has to wait for the load.
 * Finite clips follow the elapsed time scaled by the speed level, while looping ones run until
 * disposed. The last tests cover the shared atlas cache and the beam list, which stretches a clip
 * over a distance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsFixture.h"
#include "battle/effects/SkillEffectList.h"
#include "battle/effects/SkillItemEffect.h"
#include "shell/config/GameConfig.h"

namespace {

using game::SkillItemEffect;

class SkillItemEffectTest : public effectstest::EffectsFixture {
 protected:
  // Effects made here sit at (100, 50) and count their end in the one shared counter, so a test
  // with several effects checks the sum.
  std::shared_ptr<SkillItemEffect> make(const std::string& name, int32_t value, int32_t passes, bool autoDispose = true,
                                        int32_t ox = 0, int32_t oy = 0) {
    auto e = std::make_shared<SkillItemEffect>(100, ox, 50, oy, 0, value, name, true, passes, "skill", autoDispose,
                                               true, [this] { ++finished; });
    e->setContainer(game::GameLayerMgr::skillEffectLayer);
    return e;
  }
  // Steps 1 ms frames until the effect's clip is gone; the time it took.
  int64_t msUntilGone(const SkillItemEffect& e, int64_t limit = 3000) {
    // Counts from the call, so the result is the clip's full duration only when called right after
    // play(). A clip still there at the limit gives -1.
    for (int64_t t = 1; t <= limit; ++t) {
      frameAfter(1);
      if (!e.clip()) return t;
    }
    return -1;
  }
  int finished = 0;
};

TEST_F(SkillItemEffectTest, AFiniteClipShowsItsFramesOnTheWallClockAndEndsAfterItsPasses) {
  writeClip("fx", 4);
  preload("fx");
  setSpeed(1);
  auto e = make("fx", 10, 1);  // 10 frames a second at level 1
  e->play();
  ASSERT_TRUE(e->clip());
  EXPECT_EQ(e->clip()->currentFrame(), 1);  // shown at its second frame until the first display frame
  EXPECT_EQ(clipsOn().size(), 1u);
  // Period 0 shows the last frame, periods 1 to 4 every frame once.
  std::vector<std::pair<int64_t, int>> seen = {{50, 3}, {99, 3}, {100, 0}, {250, 1}, {399, 2}, {400, 3}, {499, 3}};
  int64_t now = 0;
  for (auto [t, frame] : seen) {
    // The listed times are absolute, so each step advances by the difference: 50, 49, 1, 150 ms
    // and so on.
    frameAfter(t - now);
    now = t;
    ASSERT_TRUE(e->clip()) << t;
    EXPECT_EQ(e->clip()->currentFrame(), frame) << "at " << t << " ms";
  }
  EXPECT_EQ(finished, 0);
  // This reaches 500 ms, the start of period 5, which is past the 4 frames of the single pass.
  frameAfter(1);
  EXPECT_FALSE(e->clip());
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(clipsOn().empty());
}

TEST_F(SkillItemEffectTest, TheEndComesAfterFramesTimesPassesPlusOnePeriodsDividedByTheLevel) {
  struct Case {
    int frames, value, passes, level;
    int64_t endMs;  // first 1 ms frame with k > frames x passes
  };
  // The end is rounded up to a whole millisecond: 5 periods of 33.3 ms are 166.7, so the clip is
  // first gone at 167.
  const Case cases[] = {
      {4, 10, 1, 1, 500},  // 5 periods of 100 ms
      {4, 10, 2, 2, 450},  // 9 periods of 50 ms
      {4, 10, 1, 3, 167},  // 5 periods of 33.3 ms
      {10, 0, 1, 2, 184},  // frame value 0 is 30 a second: 11 periods of 16.7 ms
      {1, 50, 3, 1, 80},   // one frame: 4 periods of 20 ms
  };
  for (const auto& c : cases) {
    const std::string name = "fx" + std::to_string(c.frames);
    writeClip(name, c.frames);
    preload(name);
    setSpeed(c.level);
    // The counter is shared by all cases, so it restarts for each one.
    finished = 0;
    auto e = make(name, c.value, c.passes);
    e->play();
    ASSERT_TRUE(e->clip());
    EXPECT_EQ(msUntilGone(*e), c.endMs) << c.frames << " frames, value " << c.value << ", passes " << c.passes
                                        << ", level " << c.level;
    EXPECT_EQ(finished, 1);
  }
}

TEST_F(SkillItemEffectTest, ALevelChangeMidClipRescalesTheElapsedTime) {
  writeClip("fx", 4);
  preload("fx");
  setSpeed(1);
  auto e = make("fx", 10, 1);
  e->play();
  frameAfter(150);
  EXPECT_EQ(e->clip()->currentFrame(), 0);
  // The level applies to all the time since play(), not just to the part after the change.
  // Otherwise the clip would stand at 150 + 2 x 10 = 170 ms, still on index 0.
  setSpeed(2);  // 160 ms now counts as 320: frame 3 of the first pass
  frameAfter(10);
  ASSERT_TRUE(e->clip());
  EXPECT_EQ(e->clip()->currentFrame(), 2);
  // Counting each stretch at its own level would give 150 + 20 + 270 = 440 ms, and the clip would
  // still be showing.
  setSpeed(3);  // 250 ms at 33.3 ms a period: past the end
  frameAfter(90);
  EXPECT_FALSE(e->clip());
  EXPECT_EQ(finished, 1);
}

TEST_F(SkillItemEffectTest, LoopingClipsRunOnTheJugglerAtTheirFrameValueWhateverTheLevel) {
  writeClip("loop", 4);
  preload("loop");
  struct Case {
    int value;
    double fps;
  };
  // For a looping clip the value is the frame time in ms, so 50 gives 1000 / 50 = 20 frames a
  // second. For a finite clip the value is the frame rate itself.
  for (auto c : {Case{50, 20}, Case{250, 4}, Case{0, 30}}) {  // 0 takes the default frame time, not 1000 / 0
    for (int level : {1, 3}) {
      setSpeed(level);
      auto e = make("loop", c.value, 0);
      e->play();
      ASSERT_TRUE(e->clip());
      EXPECT_TRUE(e->isLooping());
      EXPECT_DOUBLE_EQ(e->clip()->fps(), c.fps) << c.value;
      // Even the slowest case, 4 frames at 4 a second, gets through five passes in this time.
      frameAfter(5000);
      frameAfter(16);
      EXPECT_TRUE(e->clip()) << "a looping clip ends only when disposed";
      e->dispose();
      EXPECT_FALSE(e->clip());
    }
  }
  // Three values at two levels, each disposed once.
  EXPECT_EQ(finished, 6);
}

TEST_F(SkillItemEffectTest, TwoRequestsShareOneLoadAndADisposedOneShowsNothing) {
  writeClip("fresh", 3);
  auto a = make("fresh", 100, 1);
  auto b = make("fresh", 100, 1);
  auto gone = make("fresh", 100, 1);
  a->play();
  b->play();
  gone->play();
  EXPECT_FALSE(a->clip());  // the atlas is on its way
  EXPECT_EQ(game::SkillItemManager::getIns().requested(), std::vector<std::string>{"fresh"});
  // Disposing during the load runs the callback at once; the atlas arriving later must neither
  // show the clip nor run the callback again.
  gone->dispose();
  EXPECT_EQ(finished, 1);
  // Stops at the first step that shows the clip, because stepping on would let the short clip run
  // out.
  for (int i = 0; i < 200 && !a->clip(); ++i) advance(1, 1);
  EXPECT_TRUE(a->clip());
  EXPECT_TRUE(b->clip());
  EXPECT_FALSE(gone->clip());
  EXPECT_EQ(clipsOn().size(), 2u);
  EXPECT_EQ(finished, 1);
}

TEST_F(SkillItemEffectTest, DisposeRunsTheFinishedCallbackOnceAndOnlyWhenWanted) {
  writeClip("fx", 4);
  preload("fx");
  // A finished callback that disposes the same effect again runs once.
  std::shared_ptr<SkillItemEffect> e = make("fx", 100, 1);
  int runs = 0;
  // This replaces the counting callback from make(), which is why the counter is still 0 further
  // down.
  e->setFinishedCallback([&] {
    ++runs;
    e->dispose();
  });
  e->play();
  msUntilGone(*e);
  e->dispose();
  EXPECT_EQ(runs, 1);

  auto quiet = make("fx", 100, 1);
  quiet->setNeedCallback(false);
  quiet->play();
  quiet->dispose();
  EXPECT_FALSE(quiet->clip());
  EXPECT_EQ(finished, 0);

  // Without auto-dispose the end only takes the clip away; the owner's dispose runs the callback later.
  auto kept = make("fx", 100, 1, false);
  kept->play();
  // A positive result means the clip went away by itself within the limit, as a timeout would give
  // -1.
  EXPECT_GT(msUntilGone(*kept), 0);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(clipsOn().empty());
  kept->dispose();
  EXPECT_EQ(finished, 1);
}

TEST_F(SkillItemEffectTest, ClipsThatCannotBeShownEndAtOnceWithTheirCallback) {
  for (std::string name : {"", "0"}) {
    auto e = make(name, 100, 1);
    e->play();
    EXPECT_TRUE(e->isDisposed()) << "'" << name << "'";
  }
  EXPECT_EQ(finished, 2);
  auto missing = make("nothing_here", 100, 1);
  missing->play();
  // An unknown name is found out only when its load fails, so its end comes some frames later,
  // unlike the two names above that end inside play().
  for (int i = 0; i < 50 && finished < 3; ++i) advance(1, 1);
  EXPECT_EQ(finished, 3);
  EXPECT_TRUE(clipsOn().empty());
}

TEST_F(SkillItemEffectTest, BuffNamesShowAtScaleOneCentredOtherNamesAtScaleTwoOnTheirOffsets) {
  for (const char* n : {"BuffGuard", "buffglow", "slash"}) {
    writeClip(n, 2, 40, 20);
    preload(n);
  }
  struct Case {
    const char* name;
    int32_t ox, oy;
    int32_t scale;
    double pivotX, pivotY;
  };
  // At scale 2 an offset of 30, 8 becomes the pivot 30 / 2 = 15, 8 / 2 = 4. Buff names ignore
  // their offsets and keep the centre of the 40 x 20 frame.
  const Case cases[] = {
      {"BuffGuard", 30, 8, 1, 20, 10},
      {"buffglow", 0, 0, 1, 20, 10},
      {"slash", 30, 8, 2, 15, 4},  // offsets are displayed pixels
      {"slash", 0, 0, 2, 20, 10},  // centre of the first frame at scale 1
  };
  for (const auto& c : cases) {
    auto e = make(c.name, 100, 1, true, c.ox, c.oy);
    e->play();
    ASSERT_TRUE(e->clip()) << c.name;
    EXPECT_EQ(e->scale(), c.scale) << c.name;
    EXPECT_DOUBLE_EQ(e->clip()->scaleX(), c.scale) << c.name;
    EXPECT_DOUBLE_EQ(e->clip()->pivotX(), c.pivotX) << c.name;
    EXPECT_DOUBLE_EQ(e->clip()->pivotY(), c.pivotY) << c.name;
    EXPECT_DOUBLE_EQ(e->clip()->x(), 100);
    EXPECT_FALSE(e->clip()->touchable());
    e->flipX();
    e->rotate(0.5);
    e->setX(7.5);
    e->frameUpdate();
    // Mirroring negates the horizontal scale only; the vertical one stays positive.
    EXPECT_DOUBLE_EQ(e->clip()->scaleX(), -c.scale);
    EXPECT_DOUBLE_EQ(e->clip()->scaleY(), c.scale);
    EXPECT_DOUBLE_EQ(e->clip()->rotation(), 0.5);
    EXPECT_DOUBLE_EQ(e->clip()->x(), 7.5);
    e->dispose();
  }
}

TEST_F(SkillItemEffectTest, TheSkillTestModeKeepsDisposedClipsRepeating) {
  writeClip("fx", 4);
  preload("fx");
  setSpeed(1);
  // The flag is static and holds for all effects until it is set back at the end of the test.
  game::GameConfig::isTestSkill = true;
  auto e = make("fx", 10, 1);
  e->play();
  // The clip stays in this mode, so this runs the full 600 ms, past the normal end at 500, and its
  // result is not used.
  msUntilGone(*e, 600);
  EXPECT_EQ(finished, 1);
  ASSERT_TRUE(e->clip()) << "a disposed clip stays in the skill-test mode";
  frameAfter(100);
  const int before = e->clip()->currentFrame();
  frameAfter(100);
  EXPECT_EQ(e->clip()->currentFrame(), (before + 1) % 4);
  game::GameConfig::isTestSkill = false;
}

TEST_F(SkillItemEffectTest, TheCacheEmptiedAtTheEndLeavesNoAtlasAndLoadsAgainLater) {
  writeClip("one", 2);
  writeClip("two", 2);
  preload("one");
  preload("two");
  auto& cache = game::SkillItemManager::getIns();
  ASSERT_TRUE(game::Assets::getTextureAtlas("one"));
  // A load still under way when the cache is emptied is unloaded again by the next emptying.
  writeClip("late", 2);
  bool lateDone = false;
  cache.loadSkill("late", [&] { lateDone = true; });
  cache.removeAllSkillCache();
  EXPECT_FALSE(game::Assets::getTextureAtlas("one"));
  EXPECT_FALSE(game::Assets::getTextureAtlas("two"));
  EXPECT_TRUE(cache.requested().empty());
  // Emptying the cache does not cancel the load: its callback still runs, and the atlas is there
  // until the next emptying.
  for (int i = 0; i < 200 && !lateDone; ++i) advance(1, 1);
  EXPECT_TRUE(lateDone);
  preload("one");
  EXPECT_TRUE(game::Assets::getTextureAtlas("one"));
  cache.removeAllSkillCache();
  // Looks for the two names instead of an empty list, so atlases loaded by others do not matter.
  for (const auto& name : game::Assets::atlasNames()) {
    EXPECT_NE(name, "one");
    EXPECT_NE(name, "late");
  }
}

TEST_F(SkillItemEffectTest, ABeamListStretchesItsClipOverTheDistance) {
  writeClip("beam", 2, 40, 10);
  preload("beam");
  auto list = game::SkillEffectList::create(100, 200, "beam", 300, 100, 0, 0);
  list->setContainer(&layer());
  list->rotate(M_PI / 2);
  const auto& sprite = list->sprite();
  EXPECT_DOUBLE_EQ(sprite->x(), 100);
  EXPECT_DOUBLE_EQ(sprite->scaleX(), 300.0 / 80);  // 40 px at scale 2
  EXPECT_DOUBLE_EQ(sprite->rotation(), M_PI / 2);
  ASSERT_EQ(clipsOn(sprite.get()).size(), 1u);
  // The clip sits at the sprite's origin; position, stretch and rotation belong to the sprite
  // around it.
  EXPECT_DOUBLE_EQ(clipsOn(sprite.get())[0]->x(), 0);
  list->dispose();
  EXPECT_TRUE(clipsOn(sprite.get()).empty());
  EXPECT_FALSE(sprite->parent());
}

}  // namespace
