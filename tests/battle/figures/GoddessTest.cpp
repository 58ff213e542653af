/*
 * Checks the HP bar, the fury gauge and the goddess who comes on to cast and leaves again. The
 * gauge tests set a value and step the manual clock through the animation, reading the bar and its
 * text on the way. For the goddess, moveToAttack() puts her and her effect layer on the container
 * and calls back when she has faded in; back() then waits, shrinks her and takes both off. Her
 * times depend on the speed level, which is set before she is made.
 */
#include <gtest/gtest.h>

#include "FiguresFixture.h"
#include "battle/figures/CardHp.h"
#include "battle/figures/GoddesAvatar.h"
#include "battle/figures/GoddesEffect.h"
#include "battle/figures/GoddesSkillEffect.h"
#include "battle/figures/GoddessUI.h"
#include "battle/figures/SceneGoddessObject.h"
#include "platform/display/Image.h"
#include "platform/tween/Juggler.h"
#include "shell/root/GameLayerMgr.h"
#include "uikit/widgets/Gauge.h"
#include "uikit/widgets/Gauge9.h"
#include "uikit/widgets/MyLabel.h"

namespace figurestest {
namespace {

using game::CardHp;
using game::GoddessUI;
using game::SceneGoddessObject;

class Gauges : public FiguresFixture {};

TEST_F(Gauges, TheHpBarShowsItsColourByFractionAndIgnoresRepeats) {
  struct Case {
    double value;
    double ratio;
    bool yellow, green;
  };
  // The limits are inclusive: yellow shows from 0.2 and green from 0.6. Values outside 0 to 1 are
  // clamped, 1.7 to 1 and -0.4 to 0. The order matters, since the closing 0.2 is the value
  // repeated after the loop.
  const Case cases[] = {{0.59, 0.59, true, false}, {0.6, 0.6, true, true}, {0.19, 0.19, false, false},
                        {0, 0, false, false},      {1.7, 1, true, true},   {-0.4, 0, false, false},
                        {0.2, 0.2, true, false}};
  for (int skin : {CardHp::HpType_Common, CardHp::HpType_Boss}) {
    auto hp = std::make_shared<CardHp>(skin);
    field->addChild(hp);
    EXPECT_EQ(hp->green()->x(), skin == 0 ? 8 : 10);
    EXPECT_EQ(hp->green()->y(), skin == 0 ? 2 : 0);
    for (const auto& c : cases) {
      SCOPED_TRACE("skin " + std::to_string(skin) + " value " + std::to_string(c.value));
      hp->setProgress(c.value);
      advance(150);
      EXPECT_NEAR(hp->red()->ratio(), (c.ratio + 1) / 2, 0.5) << "on its way";
      advance(200);
      // All three layers end at the same ratio; the colour comes only from which of them are
      // visible.
      for (const auto& g : {hp->red(), hp->yellow(), hp->green()}) EXPECT_NEAR(g->ratio(), c.ratio, 1e-9);
      EXPECT_EQ(hp->yellow()->visible(), c.yellow);
      EXPECT_EQ(hp->green()->visible(), c.green);
      // The clamped value is remembered, not the one passed in: after 1.7 it is 1.
      EXPECT_NEAR(hp->lastValue(), c.ratio, 1e-9);
    }
    // The same value again, or no number, starts nothing.
    const size_t running = platform::Juggler::main().size();
    hp->setProgress(0.2);
    // NaN is unequal even to itself, so a check for a repeated value alone would let it through
    // and start an animation.
    hp->setProgress(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(platform::Juggler::main().size(), running);
  }
}

TEST_F(Gauges, FuryRisesSmoothlyFallsAtOnceAndItsTextFollowsTheBar) {
  auto g = std::make_shared<GoddessUI>();
  field->addChild(g);
  EXPECT_EQ(g->furyText()->text(), "0/1000");
  EXPECT_EQ(g->bar()->ratio(), 0);
  g->setFuryText(800);
  advance(100);
  // Halfway through the 0.2 s the bar should be near 0.4, half of 0.8; the wide bounds leave the
  // easing open.
  EXPECT_GT(g->bar()->ratio(), 0.2);
  EXPECT_LT(g->bar()->ratio(), 0.6);
  EXPECT_EQ(g->furyText()->text(), "0/1000");
  advance(150);
  EXPECT_NEAR(g->bar()->ratio(), 0.8, 1e-9);
  EXPECT_EQ(g->furyText()->text(), "800/1000");
  // Falling: the bar drops at once, the text after 0.2 s.
  g->setFuryText(300);
  EXPECT_NEAR(g->bar()->ratio(), 0.3, 1e-9);
  EXPECT_EQ(g->furyText()->text(), "800/1000");
  advance(250);
  EXPECT_EQ(g->furyText()->text(), "300/1000");
  // Two updates within 0.2 s: only the later text shows.
  g->setFuryText(400);
  advance(100);
  g->setFuryText(600);
  advance(100);
  // 200 ms after the first update, when 400/1000 would have been due, and 100 ms after the second:
  // the later update has cancelled the earlier text.
  EXPECT_EQ(g->furyText()->text(), "300/1000");
  advance(150);
  EXPECT_EQ(g->furyText()->text(), "600/1000");
  // Above the maximum: a full bar, the value itself; below 0 counts as 0.
  g->setFuryText(1500);
  advance(250);
  // Only the bar is capped; the text keeps showing the true amount.
  EXPECT_EQ(g->bar()->ratio(), 1);
  EXPECT_EQ(g->furyText()->text(), "1500/1000");
  g->setFuryText(-20);
  advance(250);
  EXPECT_EQ(g->bar()->ratio(), 0);
  EXPECT_EQ(g->furyText()->text(), "0/1000");
}

TEST_F(Gauges, TheMirroredGaugeIsThePlainOnesMirrorImage) {
  auto plain = std::make_shared<GoddessUI>(false);
  auto mirrored = std::make_shared<GoddessUI>(true);
  auto goddess = record(90011, 19);
  plain->setData(goddess);
  mirrored->setData(goddess);
  struct Row {
    const platform::DisplayObject *a, *b;
    double ax, bx, ay;
    // A flipped picture is drawn leftwards from its x, so the head at 6 goes to 382 - 6 = 376 and
    // the bar at 67 to 315. The text is moved but not flipped, or it would read backwards.
    bool flipped;
  };
  const Row rows[] = {
      {plain->barBg().get(), mirrored->barBg().get(), 66, 315, 37, true},
      {plain->bar().get(), mirrored->bar().get(), 67, 315, 37, true},
      {plain->furyText().get(), mirrored->furyText().get(), 67, 13, 36, false},
      {plain->godBg().get(), mirrored->godBg().get(), 0, 318, 0, false},
      {plain->head().get(), mirrored->head().get(), 6, 376, 6, true},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(r.a->x(), r.ax);
    EXPECT_EQ(r.b->x(), r.bx);
    EXPECT_EQ(r.a->y(), r.ay);
    EXPECT_EQ(r.b->y(), r.ay);
    EXPECT_EQ(r.b->scaleX(), r.flipped ? -1 : 1);
  }
  // Quality 15 is band 4; the head by the card's resource id; a later record only re-textures.
  ASSERT_TRUE(plain->godBg()->texture());
  EXPECT_EQ(plain->godBg()->texture()->name(), "godbg_orange");
  ASSERT_TRUE(plain->head()->texture());
  EXPECT_EQ(plain->head()->texture()->name(), "battle_small_goddess_1");
  auto bg = plain->godBg();
  plain->setData(record(90091, 19));
  // The same object with a new texture, so pointers to the parts stay valid across setData().
  EXPECT_EQ(plain->godBg(), bg);
  EXPECT_EQ(plain->head()->texture()->name(), "battle_small_goddess_3");
  // A null record leaves the last picture in place.
  plain->setData(nullptr);
  EXPECT_EQ(plain->head()->texture()->name(), "battle_small_goddess_3");
}

class Goddesses : public FiguresFixture {
 protected:
  void SetUp() override {
    FiguresFixture::SetUp();
    // The portrait is loaded up front because the tests expect the picture as soon as the card
    // data is set.
    load({game::Assets::getResFile("textures/1x/game/goddnesssys/god_goddess_1_di.png")});
    screen = std::make_shared<platform::Sprite>();
    stage().addChild(screen);
  }
  std::shared_ptr<SceneGoddessObject> goddess(bool left) {
    auto g = std::make_shared<SceneGoddessObject>();
    if (left) g->reverseGodAvatar();
    g->setContainer(screen);
    g->setCardData(record(90011, left ? 19 : 20));
    // Both stand 283 from the middle at 480: the left one at 197, the right one at 763. The icon
    // test below counts from these places.
    g->setPosition(left ? 480 - 283 : 480 + 283, 100);
    return g;
  }
  std::shared_ptr<platform::Sprite> screen;
};

TEST_F(Goddesses, SheComesOnAndLeavesInTimesByTheSpeedLevel) {
  struct Case {
    int level;
    int64_t fadeIn, wait, shrink;
  };
  // These times divide by the level itself, 1000 / 3 = 333 ms, and not by the 1.8 and 2.4 that the
  // card presets use.
  const Case cases[] = {{1, 1000, 500, 500}, {2, 500, 250, 250}, {3, 333, 167, 167}};
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    setLevel(c.level);
    auto g = goddess(false);
    ASSERT_TRUE(g->avatar()->picture()) << "her portrait";
    int cast = 0;
    g->moveToAttack([&] { ++cast; }, 301);
    EXPECT_EQ(g->parent(), screen.get());
    EXPECT_EQ(g->effect()->parent(), screen.get());
    EXPECT_EQ(g->effect()->x(), 100);
    EXPECT_EQ(g->effect()->y(), 175);
    EXPECT_EQ(g->avatar()->alpha(), 0);
    advance(c.fadeIn - 20, 5);
    EXPECT_EQ(cast, 0);
    advance(40, 5);
    EXPECT_EQ(cast, 1);
    EXPECT_EQ(g->avatar()->alpha(), 1);
    g->back();
    advance(c.wait - 20, 5);
    EXPECT_EQ(g->avatar()->scaleX(), 1) << "waits first";
    // Since the wait was left 20 ms short, the shrink has 20 ms to go here. At level 3 that is 147
    // of 167 ms, with the scale near 0.12 if it falls evenly.
    advance(c.shrink, 5);
    EXPECT_LT(g->avatar()->scaleX(), 0.2);
    advance(60, 5);
    EXPECT_FALSE(g->parent()) << "gone from the screen";
    EXPECT_FALSE(g->effect()->parent());
    EXPECT_FALSE(g->effect()->burst());
    g->dispose();
  }
  // A death, a buff or a preset changes nothing on her.
  auto g = goddess(true);
  g->setDeath(true);
  g->addBuff(1);
  g->runAction(1);
  EXPECT_FALSE(g->getDeath());
  // She reports herself finished at all times in this test, so a wait for the figures' animations
  // is not held up by her.
  EXPECT_TRUE(g->mcIsFinished());
  EXPECT_EQ(g->avatar()->inner()->scaleX(), -1) << "the left goddess mirrored";
  EXPECT_EQ(g->avatar()->inner()->x(), 516);
}

TEST_F(Goddesses, SheShrinksTowardsHerTopBarIconOrHerOwnCorner) {
  auto right = goddess(false);
  auto left = goddess(true);
  screen->addChild(right);
  screen->addChild(left);
  EXPECT_EQ(right->srcPos(), (platform::Point{-250, -250}));
  right->setSrcPos(nullptr);
  EXPECT_EQ(right->srcPos(), (platform::Point{-250, -250})) << "no icon to fly to";
  auto icon = std::make_shared<platform::Sprite>();
  icon->setPosition(600, 10);
  stage().addChild(icon);
  right->setSrcPos(icon.get());
  // The target is in her own coordinates. For the icon at (600, 10) this gives 600 - 763 + 335 =
  // 172 and 10 - 100 = -90; the left goddess has no extra 335 and gets 10 - 197 = -187.
  EXPECT_EQ(right->srcPos(), (platform::Point{600 - right->x() + 335, 10 - 100}));
  icon->setPosition(10, 10);
  left->setSrcPos(icon.get());
  EXPECT_EQ(left->srcPos(), (platform::Point{10 - left->x(), 10 - 100}));
}

TEST_F(Goddesses, TheNameSlideReusesItsPictureAndLeavesWithTheBattle) {
  setLevel(3);
  auto g = goddess(false);
  g->moveToAttack({}, 302);
  auto layer = g->effect();
  ASSERT_EQ(layer->numChildren(), 2) << "burst and name";
  auto name = layer->getChildAt(1);
  EXPECT_EQ(name->x(), -188);
  advance(300, 5);
  // At 300 ms the drift has run 0.2 of its 0.4 s, so the name is expected near 192 + 100 = 292.
  // The first 0.1 s went on sliding in from -188.
  EXPECT_NEAR(name->x(), 192 + 200 * (0.2 / 0.4), 10) << "drifting";
  advance(320, 5);
  EXPECT_FALSE(name->parent()) << "0.6 s in all at level 3";
  g->moveToAttack({}, 302);
  EXPECT_EQ(game::GoddesSkillEffect::cachedCount(), 1u);
  EXPECT_EQ(layer->getChildAt(1), name) << "the same picture";
  // Empties the cache and also takes the name off the effect layer, although that layer is still
  // alive.
  game::GoddesSkillEffect::dispose();
  EXPECT_EQ(game::GoddesSkillEffect::cachedCount(), 0u);
  EXPECT_FALSE(name->parent());
}

}  // namespace
}  // namespace figurestest
