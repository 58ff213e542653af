#include <gtest/gtest.h>

#include "PackEffectsFixture.h"
#include "battle/play/SkillManager.h"
#include "platform/display/FragmentFilter.h"
#include "platform/media/Image.h"
#include "support/OffscreenGl.h"
#include "tables/utils/ColorUtil.h"

namespace {

using game::SkillManager;
using platform::media::Image;

struct Px {
  int r, g, b;
};

Px at(const Image& img, double x, double y) {
  const int xi = std::clamp(static_cast<int>(x), 0, img.width - 1),
            yi = std::clamp(static_cast<int>(y), 0, img.height - 1);
  const uint8_t* p = &img.rgba[(static_cast<size_t>(yi) * img.width + xi) * 4];
  return {p[0], p[1], p[2]};
}

// A fake figure whose shade is a colour matrix on its picture, as a card's avatar tints.
class TintedFigure : public effectstest::FakeFigure {
  using Base = effectstest::FakeFigure;

 public:
  using Base::FakeFigureOf;
  void shadeCard(const std::string& shadeType) override {
    Base::shadeCard(shadeType);
    auto m = game::ColorUtil::getColorArrayByType(shadeType);
    if (!m) return;
    platform::ColorMatrixFilter::Matrix f{};
    for (size_t i = 0; i < f.size(); ++i) f[i] = static_cast<float>((*m)[i]);
    getChildAt(0)->setFilter(std::make_shared<platform::ColorMatrixFilter>(f));
  }
  void normalCard() override {
    Base::normalCard();
    getChildAt(0)->setFilter(nullptr);
  }
};

// The battle field drawn by the offscreen GL renderer in the middle of two skills and a buff.
class BattleEffectsScreenshotTest : public effectstest::PackEffectsFixture {
 protected:
  void SetUp() override {
    std::string why;
    if (!gl.open(&why)) GTEST_SKIP() << "no offscreen GL here: " << why;
    PackEffectsFixture::SetUp();
  }
  void TearDown() override {
    if (!gl.isOpen()) return;
    PackEffectsFixture::TearDown();
    gl.close();
  }
  std::unique_ptr<platform::DisplayRuntime> makeRuntime() override { return gl.makeRuntime(0x101418); }
  testsupport::OffscreenGl gl;
};

TEST_F(BattleEffectsScreenshotTest, ProjectilesInFlightABeamAndABuffOnATintedFigure) {
  setSpeed(2);
  auto tinted = std::make_shared<TintedFigure>(15);
  tinted->setPosition(430, 470);
  field->addChild(tinted);
  auto beamCaster = figure(6, 120, 470);
  SkillManager::getInstance().addBuff(4, tinted.get(), 15);  // "obj_red", its end clip looping
  int cast = 0;
  auto casterDone = [&cast] { ++cast; };
  // A projectile to each of the three targets, and a beam.
  SkillManager::getInstance().playSkill(204, caster.get(), all(), {}, {}, casterDone);
  SkillManager::getInstance().playSkill(202, beamCaster.get(), {targets[2].get()}, {}, {}, casterDone);
  for (int i = 0; i < 200 && cast < 2; ++i) advance(1, 1);
  ASSERT_EQ(cast, 2);
  advance(50, 5);  // a quarter of the 200 ms flight

  auto shot = runtime->screenshotStage();
  ASSERT_TRUE(shot);
  testsupport::saveScreenshot(*shot, "battle", "battle_effects.png");

  // The projectiles: the clips straight on the effect layer, on their way and drawn in their flame colours.
  auto projectiles = clipsOn();
  ASSERT_EQ(projectiles.size(), 3u);
  for (auto* p : projectiles) {
    auto b = p->getBounds(nullptr);
    const double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
    EXPECT_GT(cx, 180);
    EXPECT_LT(cx, 700) << "still in flight";
    Px px = at(*shot, cx, cy);
    EXPECT_GT(px.r, 150) << "projectile at " << cx << "," << cy;
    EXPECT_GT(px.r, px.b + 60) << "projectile at " << cx << "," << cy;
  }
  // The beam: a stretched clip brighter than the floor around it.
  platform::Sprite* beam = nullptr;
  for (int i = 0; i < layer().numChildren(); ++i)
    if (auto* s = dynamic_cast<platform::Sprite*>(layer().getChildAt(i).get())) beam = s;
  ASSERT_TRUE(beam);
  ASSERT_EQ(clipsOn(beam).size(), 1u);
  auto bb = clipsOn(beam)[0]->getBounds(nullptr);
  Px glow = at(*shot, bb.x + bb.width / 2, bb.y + bb.height / 2);
  EXPECT_GT(glow.r + glow.g, 16 + 20 + 80) << "the beam is drawn";
  // The tint: the figure under its buff clip shows red, an untinted one its own grey-blue.
  ASSERT_EQ(clipsOn(tinted.get()).size(), 1u);
  Px red = at(*shot, 434, 474), plain = at(*shot, 704, 64);
  EXPECT_GT(red.r, 230);
  EXPECT_LT(red.g, 130);
  EXPECT_LT(plain.r, 120);
  EXPECT_NEAR(plain.b, 128, 10);
}

}  // namespace
