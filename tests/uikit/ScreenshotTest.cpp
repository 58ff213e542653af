#include <gtest/gtest.h>

#include <fstream>

#include "UiKitFixture.h"
#include "platform/media/Image.h"
#include "session/records/Card.h"
#include "shell/events/EventName.h"
#include "shell/events/GameDispatcher.h"
#include "support/OffscreenGl.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/Avatar.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/widgets/Gauge.h"
#include "uikit/widgets/MyLabel.h"

namespace {

using platform::media::Image;

struct Px {
  int r, g, b, a = 255;
};

Px at(const Image& img, int x, int y) {
  const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

::testing::AssertionResult near(const Image& img, int x, int y, Px want, int tol = 8) {
  Px got = at(img, x, y);
  if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << got.r << "," << got.g << "," << got.b
                                       << " not " << want.r << "," << want.g << "," << want.b;
}

// A test screen drawn by the offscreen GL renderer on the dev pack's placeholder art: a dialog over its mask, a
// toast, a gauge, item icons and card portraits.
class ScreenshotTest : public uikittest::UiKitFixture {
 protected:
  void SetUp() override {
    std::string why;
    if (!gl.open(&why)) GTEST_SKIP() << "no offscreen GL here: " << why;
    UiKitFixture::SetUp();
  }
  void TearDown() override {
    if (!gl.isOpen()) return;
    UiKitFixture::TearDown();
    gl.close();
  }
  std::unique_ptr<platform::DisplayRuntime> makeRuntime() override { return gl.makeRuntime(0x101418); }
  testsupport::OffscreenGl gl;
};

TEST_F(ScreenshotTest, DialogToastGaugeIconsAndPortraits) {
  // The pack's mask picture is an opaque placeholder; a veil lets the widgets below it show.
  game::Assets::addTexture("mask_bg", platform::Texture::fromColor(32, 32, 0x000000, 0.45f, "mask_bg"));
  game::MessageCtrl::watchMainScene();

  auto big = std::make_shared<game::Avatar>(game::Avatar::SIZE_BIG);
  big->setPosition(50, 40);
  big->updateData(game::Card::getRecord(1107));
  stage().addChildAt(big, 0);
  auto card = std::make_shared<game::Card>();
  card->Card_Id = 1904;
  card->pCsv = game::Card::getRecord(1904);
  card->Card_Level = 35;
  card->Card_RushLevel = 2;
  auto small = std::make_shared<game::Avatar>(game::Avatar::SIZE_SMALL);
  small->setPosition(220, 50);
  small->updateData(card);
  stage().addChildAt(small, 1);

  int x = 40;
  for (auto [id, n] : std::vector<std::pair<int32_t, int>>{{20101, 5}, {20204, 12345}, {10004, 88}}) {
    auto icon = std::make_shared<game::GoodsItem>();
    icon->setPosition(x, 500);
    icon->setData(game::GoodsItem::IMG_GOODS, id, n);
    stage().addChildAt(icon, 2);
    x += 115;
  }
  auto cardIcon = std::make_shared<game::GoodsItem>();
  cardIcon->setPosition(x, 500);
  cardIcon->setData(game::GoodsItem::IMG_CARD, 1104, 1);
  stage().addChildAt(cardIcon, 2);

  auto trough = game::ComponentsFactory::createCommonInstance9Img("progressBarBg", 212, 28, 594, 554);
  ASSERT_TRUE(trough);
  stage().addChildAt(trough, 3);
  auto gauge = game::ComponentsFactory::createGauge("progressBar");
  ASSERT_TRUE(gauge);
  gauge->setPosition(600, 558);
  gauge->setRatio(0.6);
  stage().addChildAt(gauge, 4);

  game::Alert::show("背包空间不足，是否花费<font color='#ffff00'>50钻石</font>扩充？", "提示", 0);
  game::GameDispatcher::getInstance().dispatch(game::EventName::INTOSCENE_IMMEDIATELY);
  game::MessageCtrl::getInstance().showMessage("购买成功");
  advance(700);

  auto shot = runtime->screenshotStage();
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width, 960);
  ASSERT_EQ(shot->height, 640);
  testsupport::saveScreenshot(*shot, "uikit", "uikit_screenshot.png");

  // The veil darkens the screen under the dialog: 0x101418 at 45 % black.
  EXPECT_TRUE(near(*shot, 900, 40, {9, 11, 13}));
  // The dialog's panel fill, inside its border and below its title band, above the veil.
  EXPECT_TRUE(near(*shot, 215, 300, {52, 42, 30}));
  // The OK button's green face, above the veil.
  auto ok = game::Alert::okButton()->getBounds(nullptr);
  Px face = at(*shot, static_cast<int>(ok.x + 8), static_cast<int>(ok.y + ok.height / 2));
  EXPECT_GT(face.g, face.r + 40) << "the face is green";
  EXPECT_GT(face.g, face.b + 30) << "the face is green";
  // The gauge shows 60 % of its bar: bar colour at its start, the trough beyond the ratio.
  Px bar = at(*shot, 606, 568), beyond = at(*shot, 600 + 140, 568);
  EXPECT_GT(bar.r, bar.g + 40) << "the bar starts red";
  EXPECT_LT(beyond.r, 20) << "beyond 60 % the dark trough shows";
  // The first icon's green quality border (Item.Box2) under the veil.
  EXPECT_TRUE(near(*shot, 42, 540, {44, 110, 55}));
  // The small portrait's blue frame (avatar.lanJin) on its right edge, under the veil.
  EXPECT_TRUE(near(*shot, 317, 110, {38, 72, 129}));
  // The toast's yellow text somewhere on its line.
  auto label = game::MessageCtrl::getInstance().messageBox()->getChildAt(-1);
  ASSERT_TRUE(label);
  auto lb = label->getBounds(nullptr);
  int yellow = 0;
  for (int yy = static_cast<int>(lb.y); yy < static_cast<int>(lb.y + lb.height); ++yy)
    for (int xx = 380; xx < 580; ++xx) {
      Px p = at(*shot, xx, yy);
      yellow += p.r > 180 && p.g > 180 && p.b < 90;
    }
  EXPECT_GT(yellow, 20) << "the toast text is drawn";
}

}  // namespace
