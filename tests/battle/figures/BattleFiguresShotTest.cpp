#include <gtest/gtest.h>

#include <fstream>
#include <iostream>

#include "FiguresFixture.h"
#include "battle/figures/Card2D.h"
#include "battle/figures/CardActionManager.h"
#include "battle/figures/GoddessUI.h"
#include "battle/figures/ScenePlayerCard.h"
#include "battle/figures/ScenePlayerFormation.h"
#include "cards/CardLayoutModel.h"
#include "platform/media/Image.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Window.h"
#include "support/GlContext.h"
#include "uikit/widgets/MyLabel.h"

namespace figurestest {
namespace {

using platform::media::Image;

struct Px {
  int r, g, b;
};

Px at(const Image& img, double x, double y) {
  const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + static_cast<size_t>(x)) * 4];
  return {p[0], p[1], p[2]};
}

constexpr uint32_t kBackground = 0x101418;

bool isBackground(Px p) { return std::abs(p.r - 0x10) < 6 && std::abs(p.g - 0x14) < 6 && std::abs(p.b - 0x18) < 6; }

// Both formations on the dev pack's art, drawn by the offscreen GL renderer: normal figures, a boss, an angel,
// a tomb, a buff column, a goddess gauge and a figure mid-move with its copies.
class FiguresShot : public FiguresFixture {
 protected:
  void SetUp() override {
    testsupport::keepGlDriverLoaded();
    platform::WindowOptions o;
    o.videoDriver = "offscreen";
    o.hidden = true;
    o.vsync = false;
    std::string why;
    window = platform::Window::create(o, &why);
    if (!window) GTEST_SKIP() << "no offscreen GL window here: " << why;
    gl = platform::GlRenderer::create(&why);
    if (!gl) GTEST_SKIP() << "no usable GL 3.3 context here: " << why;
    FiguresFixture::SetUp();
  }
  void TearDown() override {
    if (!window || !gl) return;
    FiguresFixture::TearDown();
    gl.reset();
    window.reset();
  }
  std::unique_ptr<platform::DisplayRuntime> makeRuntime() override {
    platform::DisplayRuntime::Options ro;
    ro.deviceWidth = window->drawableWidth();
    ro.deviceHeight = window->drawableHeight();
    auto rt = std::make_unique<platform::DisplayRuntime>(gl, ro);
    rt->stage()->setColor(kBackground);
    return rt;
  }
  std::unique_ptr<platform::Window> window;
  std::shared_ptr<platform::GlRenderer> gl;
};

TEST_F(FiguresShot, BothFormationsAGaugeAndAMoveWithItsCopies) {
  holdReport(
      "header ver=7 result=1 barrierId=10001\n"
      "goddess pos=19 id=90011 fury=600\n"
      "card pos=0 id=1101 hp=100 maxHp=100\ncard pos=1 id=1102 hp=0 maxHp=100\ncard pos=3 id=1104 hp=50 maxHp=100\n"
      "card pos=4 id=1109 hp=15 maxHp=100\ncard pos=7 id=1107 hp=100 maxHp=100\n"
      "card pos=9 id=5001 hp=100 maxHp=100\ncard pos=10 id=5002 hp=100 maxHp=100\n"
      "card pos=11 id=5003 hp=100 maxHp=100\ncard pos=13 id=5005 hp=300 maxHp=300\n"
      "card pos=16 id=5004 hp=100 maxHp=100\nskill src=0 id=101\n");
  model().nextBattleBarrier();
  auto left = std::make_shared<game::ScenePlayerFormation>(true, field);
  auto right = std::make_shared<game::SceneFormationObject>(false, field);
  field->addChild(left);
  field->addChild(right);
  auto gauge = std::make_shared<game::GoddessUI>();
  gauge->setPosition(8, 5);
  gauge->setData(model().getCardInfoByPos(19));
  gauge->setFuryText(600);
  stage().addChild(gauge);
  // A harmful buff column on 3, a dying enemy at 10 fading out, a tomb at 7.
  left->figureAt(3)->addBuff(7);
  left->figureAt(3)->addBuff(8);
  left->figureAt(7)->setDeath(true);
  right->figureAt(10)->setDeath(true);
  advance(700);
  // 16 walks out towards the player's centre with copies; the picture is taken mid-way.
  right->figureAt(16)->moveToRangeAttack(left->figureAt(4), {});
  advance(120, 10);

  auto shot = runtime->screenshotStage();
  ASSERT_TRUE(shot);
  const auto file = testsupport::binaryDir() / "tests" / "battle" / "battle_figures.png";
  std::filesystem::create_directories(file.parent_path());
  auto png = platform::media::encodePng(*shot);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  std::cout << "screenshot: " << file.string() << "\n";

  auto centre = [](const game::SceneCardObject* f) {
    auto p = f->localToGlobal({f->width() / 2, f->height() / 2});
    return p;
  };
  // Normal figures draw their portraits; empty positions leave the field bare.
  for (int32_t pos : {0, 3})
    EXPECT_FALSE(isBackground(at(*shot, centre(left->figureAt(pos)).x, centre(left->figureAt(pos)).y))) << pos;
  EXPECT_FALSE(isBackground(at(*shot, centre(right->figureAt(13)).x, centre(right->figureAt(13)).y))) << "the boss";
  EXPECT_TRUE(isBackground(at(*shot, centre(left->figureAt(2)).x, centre(left->figureAt(2)).y))) << "empty";
  // The tomb at 7: a grey stone where the portrait was.
  Px tomb = at(*shot, centre(left->figureAt(7)).x, centre(left->figureAt(7)).y);
  EXPECT_LT(std::abs(tomb.r - tomb.g), 20) << "grey";
  EXPECT_LT(std::abs(tomb.r - tomb.b), 45) << "grey";
  EXPECT_GT(tomb.r, 60);
  // The fury bar is orange at 60 %, its background beyond.
  Px bar = at(*shot, 8 + 67 + 20, 5 + 37 + 11);
  EXPECT_GT(bar.r, bar.b + 80) << "orange fury";
  // The fury figure stays on its bar: each of its white pixels lies on the bar's background.
  {
    const auto track = gauge->barBg()->getBounds(&stage());
    const auto text = gauge->furyText()->getBounds(&stage());
    int white = 0, off = 0;
    for (int y = static_cast<int>(text.y); y < static_cast<int>(text.y + text.height); ++y)
      for (int x = static_cast<int>(text.x); x < static_cast<int>(text.x + text.width); ++x) {
        const Px p = at(*shot, x, y);
        if (p.r < 200 || p.g < 200 || p.b < 200) continue;
        ++white;
        off += !track.contains(x + 0.5, y + 0.5);
      }
    EXPECT_GT(white, 20) << "the figure is drawn";
    EXPECT_EQ(off, 0) << "pixels of the fury figure off its bar";
  }
  // The HP bar of 4 (15 %) shows red only: red at its start.
  auto hp4 = left->figureAt(4)->localToGlobal({8 + 4, 127 + 2 + 4});
  Px red = at(*shot, hp4.x, hp4.y);
  EXPECT_GT(red.r, red.g + 60) << "red HP";
  // The buff column right of 3.
  auto buff = left->figureAt(3)->localToGlobal({101 + 10, 2 + 10});
  EXPECT_FALSE(isBackground(at(*shot, buff.x, buff.y)));
  // The moving figure has left its place and its copies lie between.
  auto* mover = right->figureAt(16);
  EXPECT_LT(mover->x(), right->getCoordinateByPos(16).x);
  auto copy = std::dynamic_pointer_cast<game::Card2D>(right->getChildAt(0));
  ASSERT_TRUE(copy) << "copies under the figures";
  auto cp = copy->localToGlobal({50, 62});
  EXPECT_FALSE(isBackground(at(*shot, cp.x, cp.y))) << "a copy drawn";
}

}  // namespace
}  // namespace figurestest
