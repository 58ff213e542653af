/*
 * Draws a set of controls through the GL backend without a window, saves the picture and compares
 * chosen pixels with expected colours. The fixture creates the display host, or skips the test
 * where no offscreen GL is available. The test places the controls at fixed positions, advances
 * the clock so that they are laid out and drawn, and takes one screenshot that all the pixel
 * checks read. Moving or resizing a control therefore means working out its sample points again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/List.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TabBar.h"
#include "platform/controls/TextInput.h"
#include "platform/display/DisplayHost.h"
#include "platform/display/Quad.h"
#include "platform/media/Image.h"
#include "support/AppFixture.h"
#include "support/GlContext.h"
#include "support/Paths.h"

namespace controls_test {
namespace {

using namespace platform;

// Every control of the kit drawn by the GL backend offscreen; the picture is written under the build folder.
class Gallery : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // The final 0 keeps a driver already chosen in the environment. This has to come before the
    // host is created, since the setting is read when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    testsupport::keepGlDriverLoaded();
    DisplayHost::Options o;
    o.video = DisplayHost::Video::Offscreen;
    std::string error;
    host = DisplayHost::create(app(), o, &error);
    // Skipping in SetUp() keeps the test body from running with a null host. TearDown() still
    // runs, and resetting an empty pointer does nothing.
    if (!host) GTEST_SKIP() << "no offscreen GL: " << error;
  }
  void TearDown() override {
    // The host was created on top of the app, so it goes first, while the app still exists.
    host.reset();
    AppFixture::TearDown();
  }
  static std::shared_ptr<Quad> fill(double w, double h, uint32_t c) { return std::make_shared<Quad>(w, h, c); }
  static uint32_t at(const media::Image& img, int x, int y) {
    // Rows are stored one after another with four bytes per pixel. In an image 960 wide, (45, 2)
    // starts at byte (2 * 960 + 45) * 4 = 7860. Nothing checks the range, so x and y must lie
    // inside the image.
    const uint8_t* p = &img.rgba[(size_t(y) * img.width + x) * 4];
    // Packs red, green and blue as 0xRRGGBB to match the colours given to fill(). Alpha is left
    // out.
    return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
  }
  std::unique_ptr<DisplayHost> host;
};

TEST_F(Gallery, DrawsTheControlKit) {
  auto stage = host->runtime().stage();
  // Unlike the fills used for the controls, so a pixel of this colour shows that nothing was drawn
  // there.
  stage->setColor(0x202020);
  TextFormat white;
  white.size = 24;
  white.color = 0xFFFFFF;

  auto button = std::make_shared<Button>();
  button->setDefaultSkin(fill(160, 50, 0x2E8B57));
  button->setLabel("确定 OK");
  button->setDefaultLabelFormat(white);
  button->setPosition(40, 40);
  stage->addChild(button);

  auto check = std::make_shared<Check>();
  check->setDefaultIcon(fill(24, 24, 0x808080));
  check->setDefaultSelectedIcon(fill(24, 24, 0xFFD700));
  check->setLabel("自动战斗");
  check->setDefaultLabelFormat(white);
  check->setGap(8);
  check->setIsSelected(true);
  check->setPosition(40, 120);
  stage->addChild(check);

  auto tabs = std::make_shared<TabBar>();
  tabs->setDataProvider(std::make_shared<ListCollection>(std::vector<DataItem>{"好友", "查找", "申请"}));
  // The initializer captures the text format by reference, and tabs may be built as late as the
  // advance() below, so the format must stay in scope until then.
  tabs->setTabInitializer([&](ToggleButton& t, const DataItem&) {
    t.setDefaultSkin(fill(100, 40, 0x444444));
    t.setDefaultSelectedSkin(fill(100, 40, 0xC04040));
    t.setDefaultLabelFormat(white);
  });
  tabs->setGap(4);
  tabs->setSelectedIndex(1);
  tabs->setPosition(40, 180);
  stage->addChild(tabs);

  auto list = std::make_shared<List>();
  std::vector<DataItem> rows;
  // Twenty rows are more than the 300 high list can show, which gives the scroll bar a reason to
  // exist and a thumb shorter than its track.
  for (int i = 0; i < 20; ++i) rows.emplace_back("第 " + std::to_string(i + 1) + " 行");
  list->setDataProvider(std::make_shared<ListCollection>(rows));
  list->setSize(240, 300);
  list->setPosition(600, 40);
  list->setScrollBarDisplayMode(ScrollBarDisplayMode::Fixed);
  list->setVerticalScrollBarFactory([] {
    auto bar = std::make_shared<ScrollBar>();
    bar->setThumbSkin(fill(8, 30, 0xDDDDDD));
    bar->setPaddings(4, 4, 4, 4);
    bar->setMinimumThumbLength(10);
    return bar;
  });
  list->setSelectedIndex(1);
  stage->addChild(list);

  auto slider = std::make_shared<Slider>();
  slider->setRange(0, 100);
  slider->setMinimumTrackSkin(fill(300, 16, 0x1E90FF));
  slider->setMaximumTrackSkin(fill(300, 16, 0x555555));
  slider->setThumbVisible(false);
  // 40 of 100 on a 300 wide track is 120, so with the slider at x = 40 the colours meet at x =
  // 160. The samples at 45 and 330 lie on either side.
  slider->setValue(40);
  slider->setPosition(40, 280);
  stage->addChild(slider);

  auto input = std::make_shared<TextInput>();
  input->setBackgroundSkin(fill(300, 40, 0x000000));
  input->setTextFormat(white);
  input->setText("12345");
  input->setPosition(40, 330);
  stage->addChild(input);

  auto callout = Callout::show(fill(180, 60, 0xFFFFFF), button, CalloutDirection::Right, false);
  // Background and arrow share one colour, so the look of the callout is continuous and the sample
  // has to be placed clear of the arrow to test the background.
  callout->setBackgroundSkin(fill(50, 50, 0x8A2BE2));
  callout->setLeftArrowSkin(fill(10, 20, 0x8A2BE2));
  callout->setPaddings(12, 14, 12, 14);

  // Layout and drawing happen as the clock moves; a screenshot taken before this would not show
  // the finished controls.
  app().advance(32);
  auto shot = host->runtime().screenshotStage();
  ASSERT_TRUE(shot);
  const auto file = testsupport::binaryDir() / "controls_gallery.png";
  // The encoded bytes are temporaries that live until the end of the whole statement, so the view
  // over them stays valid while it is written. Storing the view in a variable first would leave it
  // dangling.
  std::ofstream(file, std::ios::binary) << std::string_view(
      reinterpret_cast<const char*>(media::encodePng(*shot).data()), media::encodePng(*shot).size());

  EXPECT_EQ(at(*shot, 45, 45), 0x2E8B57u) << "button skin";
  EXPECT_EQ(at(*shot, 52, 132), 0xFFD700u) << "ticked check icon";
  // Tabs are 100 wide with a gap of 4, so the second starts at 40 + 104 = 144 and the sample lies
  // 5 inside it.
  EXPECT_EQ(at(*shot, 40 + 104 + 5, 185), 0xC04040u) << "the selected second tab";
  EXPECT_EQ(at(*shot, 45, 185), 0x444444u) << "an unselected tab";
  EXPECT_EQ(at(*shot, 605, 40 + 40 + 3), 0x3366AAu) << "the selected row";
  EXPECT_EQ(at(*shot, 605, 43), 0x303030u) << "a plain row";
  // The bar begins where the list's view ends. The padding of 4 leads to the thumb, and 2 more
  // lands inside its width of 8.
  const double barX = 600 + list->viewWidth() + 4 + 2;
  EXPECT_EQ(at(*shot, int(barX), 40 + 4 + 2), 0xDDDDDDu) << "scroll-bar thumb at the top of its track";
  // 290 below the list's top is near the bottom of its 300, far from a thumb resting at the top.
  EXPECT_EQ(at(*shot, int(barX), 40 + 290), 0x202020u) << "the rest of the track is empty";
  EXPECT_EQ(at(*shot, 45, 285), 0x1E90FFu) << "minimum track";
  EXPECT_EQ(at(*shot, 330, 285), 0x555555u) << "maximum track";
  EXPECT_EQ(at(*shot, 45, 335), 0x000000u) << "input background";
  const int cx = int(callout->x()) + 4, cy = int(callout->y()) + 4;
  EXPECT_EQ(callout->actualDirection(), CalloutDirection::Right);
  // The point is 14 from the callout's left edge, which is past the arrow's 10, and 4 below its
  // top, which is above the content's padding of 12.
  EXPECT_EQ(at(*shot, cx + 10, cy), 0x8A2BE2u) << "callout background";
  // Arrow 10, left padding 14 and top padding 12 lead to the content's corner, and 20 more each
  // way lands inside its 180 by 60 box.
  EXPECT_EQ(at(*shot, int(callout->x() + 10 + 14 + 20), int(callout->y() + 12 + 20)), 0xFFFFFFu) << "callout content";
}

}  // namespace
}  // namespace controls_test
