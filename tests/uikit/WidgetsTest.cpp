/*
 * Builds widgets through the component factory, or directly, and reads back the sizes, skins,
 * textures and text they end up with. The second suite derives from the first, so both work with
 * the same two plain textures, 40x40 and 200x20, and most expected sizes follow from those
 * numbers. Textures and atlases travel by name: they are registered in Assets and the factory
 * finds them there. Widgets whose result depends on layout, focus or touches are first put on the
 * stage, then validated, tapped or given time with advance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiKitFixture.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Scale9Image.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/FontRegistry.h"
#include "platform/tween/Juggler.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/FixedSizeSprite.h"
#include "uikit/widgets/BitmapNumberUtil.h"
#include "uikit/widgets/CustomPages.h"
#include "uikit/widgets/Gauge.h"
#include "uikit/widgets/Gauge9.h"
#include "uikit/widgets/LoadMC.h"
#include "uikit/widgets/MyLabel.h"

namespace {

using game::Assets;
using game::ComponentsFactory;
using platform::TouchPhase;

class FactoryTest : public uikittest::UiKitFixture {
 protected:
  void SetUp() override {
    // The flag is written before the base SetUp runs, so its value is already in place there; the
    // textures are added once the base has finished.
    withTables = false;
    UiKitFixture::SetUp();
    Assets::addTexture("test40", platform::Texture::fromColor(40, 40, 0x808080));
    // With a width of 200, a gauge ratio converts easily to pixels: 0.35 gives 70.
    Assets::addTexture("test200", platform::Texture::fromColor(200, 20, 0xFF8000));
  }
};

TEST_F(FactoryTest, NineSliceImagesAreNeverSmallerThanTheirTexture) {
  // The 10x10 asked for is below the texture's 40x40, so the texture's size wins.
  auto small = ComponentsFactory::createCommonInstance9Img("test40", 10, 10);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->width(), 40);
  EXPECT_EQ(small->height(), 40);
  auto big = ComponentsFactory::createCommonInstance9Img("test40", 300, 200, 5, 0);
  EXPECT_EQ(big->width(), 300);
  EXPECT_EQ(big->height(), 200);
  EXPECT_EQ(big->x(), 5);
  // The 40 pixels split into 19 before the centre, 1 that stretches and 20 after it, along both
  // axes.
  EXPECT_EQ(big->grid(), (platform::Rectangle{19, 19, 1, 1})) << "only the centre pixel's row and column stretch";
  uikittest::LogCapture log;
  // The missing picture is reported at trace level only, so the level is lowered for this one
  // call. The check in between is an EXPECT, which does not leave the test, so the level is put
  // back even when it fails.
  platform::log::setLevel(platform::log::Level::Trace);
  EXPECT_FALSE(ComponentsFactory::createCommonInstance9Img("noSuchPicture", 10, 10));
  platform::log::setLevel(platform::log::Level::Info);
  EXPECT_EQ(log.count("9宫格原始图片不存在"), 1u) << "a trace line and no image";
}

TEST_F(FactoryTest, PlainImagesSetOnlyWhatIsNotZero) {
  // The zeros leave the position and the texture's own width of 40 alone, while the last argument
  // replaces the height with 50.
  auto img = ComponentsFactory::createCommonInstanceImg("test40", 0, 0, 0, 50);
  EXPECT_EQ(img->width(), 40);
  EXPECT_EQ(img->height(), 50);
  EXPECT_EQ(img->x(), 0);
  auto missing = ComponentsFactory::createCommonInstanceImg("noSuchPicture");
  EXPECT_FALSE(missing->texture()) << "an unknown texture gives an image that draws nothing";
}

TEST_F(FactoryTest, MissingSkinsBecomeEmptyImagesAndOptionalOnesStayAway) {
  auto b = ComponentsFactory::createButton("", "down_btn_skin", "", "确定");
  ASSERT_TRUE(b->defaultSkin());
  // The default skin is required, so an empty name still yields an image object, only without a
  // texture. static_pointer_cast checks nothing at run time and relies on the factory making its
  // skins as platform::Image.
  EXPECT_FALSE(std::static_pointer_cast<platform::Image>(b->defaultSkin())->texture());
  EXPECT_TRUE(std::static_pointer_cast<platform::Image>(b->downSkin())->texture());
  EXPECT_FALSE(b->disabledSkin()) << "an empty optional skin means none";
  auto withDisabled = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "disabled_btn_skin");
  EXPECT_TRUE(withDisabled->disabledSkin());
}

// A long role name is cut to the label's width and ends in an ellipsis; a short one is shown whole.
TEST_F(FactoryTest, AFittedLabelCutsALongTextWithAnEllipsis) {
  auto label = std::make_shared<game::MyLabel>("", 120, 0xFFFFFF, "left", 26, 18.f, false, "middle");
  const std::string longName = "龙骨荒原守望者·迷雾森林";
  label->setTextFitted(longName);
  const std::string shown = label->text();
  // The ellipsis is one character but three bytes in UTF-8, so size() - 3 is where it starts.
  // Without this assert a shorter text would make the unsigned subtraction wrap around and substr
  // throw.
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.substr(shown.size() - 3), game::MyLabel::ELLIPSIS);
  // What stands before the ellipsis must be the beginning of the name, byte for byte, so a cut in
  // the middle of the text or a changed character fails here.
  EXPECT_EQ(longName.compare(0, shown.size() - 3, shown, 0, shown.size() - 3), 0) << shown;
  EXPECT_LE(label->textWidth(), 120 - 4);
  EXPECT_EQ(label->numLines(), 1);
  // The same label is used again, so the earlier cut must not carry over into a text that fits.
  label->setTextFitted("短名");
  EXPECT_EQ(label->text(), "短名");
}

// The cut of a fitted label comes from one layout of its text: a text of any length costs a few layouts of it,
// not one for every character it loses (a 65535-character name held the loop for minutes so).
TEST_F(FactoryTest, AFittedLabelFindsItsCutInAFewLayoutsHoweverLongTheText) {
  // Passes each lookup on to the real font and counts it. Laying out a text looks up its glyphs,
  // so the count measures how much layout work the fitting did.
  struct CountingFont : platform::text::BitmapFont {
    using BitmapFont::BitmapFont;
    const platform::text::Glyph* glyph(char32_t c, float size, bool bold, bool italic) override {
      ++lookups;
      return BitmapFont::glyph(c, size, bold, italic);
    }
    size_t lookups = 0;
  };
  platform::text::BitmapFontData data;
  data.face = "Counting";
  data.size = 20;
  data.lineHeight = 20;
  data.base = 16;
  // Both characters get an advance of 10. The literal is wrapped in a u32string because looping
  // over the bare array would also visit its terminating zero.
  for (char32_t c : std::u32string(U"W…")) data.chars[c] = platform::text::Glyph{10, 0, 0, 0, 0, -1};
  auto font = std::make_shared<CountingFont>(data, std::vector<std::shared_ptr<platform::Texture>>{});
  platform::FontRegistry::getInstance().registerBitmapFont("Counting", font);
  // The label asks for size 20, the font's own size, so the advances are used unscaled.
  auto label = std::make_shared<game::MyLabel>("", 120, 0xFFFFFF, "left", 26, 20.f, false, "middle", "Counting");
  const std::string name(4000, 'W');
  label->setTextFitted(name);
  // Ten W and the ellipsis take 11 * 10 = 110, which fits in 116; one more W would make 120.
  EXPECT_EQ(label->text(), std::string(10, 'W') + game::MyLabel::ELLIPSIS) << "116 of room: ten W and the ellipsis";
  // The bound is 16000 lookups. Dropping one character at a time and laying out again would need
  // about 4000 * 4001 / 2, or 8 million.
  EXPECT_LE(font->lookups, 4 * name.size());
}

TEST_F(FactoryTest, LabelFormatsFollowTheCallerOrTheTheme) {
  platform::TextFormat mine;
  mine.size = 18;
  mine.color = 0x112233;
  auto check = ComponentsFactory::createCheck("check-selected-up1", "check-selected-down1", "check-selected-disabled1",
                                              "标签", {}, "left", mine, mine, mine);
  check->setSize(200, 40);
  stage().addChild(check);
  check->setIsEnabled(false);
  // The state change reaches the label's format during validation, so the format is read only
  // after this call.
  check->validate();
  ASSERT_TRUE(check->labelField());
  EXPECT_EQ(check->labelField()->format().color, 0x112233u) << "the disabled look takes the given format too";
  EXPECT_TRUE(check->disabledSkin()) << "the disabled icon name becomes the disabled skin";

  // No formats are passed here, so the white colour and the size of 24 come from the theme.
  auto button = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", "好");
  stage().addChild(button);
  button->validate();
  EXPECT_EQ(button->labelField()->format().color, 0xFFFFFFu);
  EXPECT_EQ(button->labelField()->format().size, 24);
}

TEST_F(FactoryTest, TabBarWithoutASelectedSkinShowsThePressedOne) {
  auto data = std::make_shared<platform::ListCollection>(std::vector<platform::DataItem>{"一", "二"});
  // The selected skin name is left empty and the second tab starts out selected, so the pressed
  // skin has to step in for it.
  auto bar = ComponentsFactory::createTabBar(data, "default_btn_skin", "down_btn_skin", "", "", {}, 5, 1);
  stage().addChild(bar);
  bar->validate();
  auto tab = bar->tabAt(1);
  ASSERT_TRUE(tab);
  tab->validate();
  EXPECT_TRUE(tab->isSelected());
  auto shown = std::dynamic_pointer_cast<platform::Image>(tab->currentSkin());
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->texture(), Assets::getTexture("down_btn_skin"));
  EXPECT_TRUE(tab->isQuickHitAreaEnabled());
}

TEST_F(FactoryTest, TextInputsTakeTheirCharacterSet) {
  auto digits = ComponentsFactory::createTextInput("", false, 0, "0-9");
  auto any = ComponentsFactory::createTextInput();
  digits->setSize(200, 30);
  any->setSize(200, 30);
  any->setY(100);
  stage().addChild(digits);
  stage().addChild(any);
  // Typed text goes to the input that holds the focus, so the focus is set before each round of
  // typing. The set "0-9" drops a and b from "a1b2" and leaves "12".
  digits->setFocus();
  runtime->textInput("a1b2");
  any->setFocus();
  runtime->textInput("a1b2");
  EXPECT_EQ(digits->text(), "12");
  EXPECT_EQ(any->text(), "a1b2");
}

TEST_F(FactoryTest, ClipsTakeTheirFramesInNameOrderIgnoringCase) {
  auto atlas = std::make_shared<platform::TextureAtlas>(platform::Texture::fromColor(256, 32, 0xFFFFFF));
  // The capital B is registered first and also sorts before a small a by character code (66
  // against 97), so neither registration order nor a plain comparison would give the expected a,
  // B, c.
  atlas->addRegion("spin_B", {0, 0, 16, 16});
  atlas->addRegion("spin_a", {16, 0, 16, 16});
  atlas->addRegion("spin_c", {32, 0, 16, 16});
  // A frame of another prefix in the same atlas: it must not be counted among the three of "spin",
  // and it is what the search for "other" finds later.
  atlas->addRegion("other_a", {48, 0, 16, 16});
  Assets::addTextureAtlas("spin", atlas);
  auto clip = ComponentsFactory::createMC("spin");
  ASSERT_TRUE(clip);
  ASSERT_EQ(clip->numFrames(), 3);
  EXPECT_EQ(clip->getFrameTexture(0), atlas->getTexture("spin_a"));
  EXPECT_EQ(clip->getFrameTexture(1), atlas->getTexture("spin_B"));
  EXPECT_EQ(clip->fps(), 12);
  EXPECT_FALSE(ComponentsFactory::createMC("nothing"));
  // No atlas of the name: frames of that prefix wherever they are.
  auto loose = ComponentsFactory::createMC("other");
  ASSERT_TRUE(loose);
  EXPECT_EQ(loose->numFrames(), 1);

  auto skill = std::make_shared<platform::TextureAtlas>(platform::Texture::fromColor(512, 16, 0xFFFFFF));
  // The frames are hit_00 to hit_07, each 16 pixels further right, so the last one ends at 128.
  for (int i = 0; i < 8; ++i) skill->addRegion("hit_0" + std::to_string(i), {16.0 * i, 0, 16, 16});
  Assets::addTextureAtlas("hit", skill);
  auto hit = ComponentsFactory::createSkillMC("hit", 2);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->fps(), 8) << "one pass a second";
  EXPECT_EQ(hit->scaleX(), 2);
  // There is a frame with this prefix but no atlas of this name. createMC accepts that above,
  // while createSkillMC needs the atlas itself.
  EXPECT_FALSE(ComponentsFactory::createSkillMC("other"));
}

TEST_F(FactoryTest, GridListsKeepEveryCellAndAFixedSizeSpriteKeepsItsSize) {
  auto grid = ComponentsFactory::createGridList(nullptr, {}, 400, 300, 6, 8);
  EXPECT_EQ(grid->width(), 400);
  // A virtual layout creates only the cells in view; with it off, the grid keeps them all.
  EXPECT_FALSE(grid->layout()->useVirtualLayout());
  EXPECT_EQ(grid->scrollBarDisplayMode(), platform::ScrollBarDisplayMode::None);
  auto list = ComponentsFactory::createList(nullptr);
  EXPECT_EQ(list->scrollBarDisplayMode(), platform::ScrollBarDisplayMode::Fixed);
  EXPECT_EQ(list->horizontalScrollPolicy(), platform::ScrollPolicy::Off);

  game::FixedSizeSprite box;
  box.addChild(std::make_shared<platform::Quad>(50, 50));
  // The width is NaN until someone sets it, even with a child inside. NaN is unequal to
  // everything, itself included, so it can only be tested with isnan.
  EXPECT_TRUE(std::isnan(box.width()));
  box.setWidth(725);
  box.addChild(std::make_shared<platform::Quad>(900, 50));
  EXPECT_EQ(box.width(), 725);
  // Setting the width records a number and does not stretch the content: the scale stays 1
  // although a child of 900 is wider than the 725.
  EXPECT_EQ(box.scaleX(), 1);
  EXPECT_FALSE(ComponentsFactory::createGauge("noSuchPicture"));
}

// Adds nothing to its base; it gives the widget tests a suite name of their own with the same
// textures.
class WidgetsTest : public FactoryTest {};

TEST_F(WidgetsTest, GaugesCropOrResizeByTheirRatio) {
  auto gauge = ComponentsFactory::createGauge("test200");
  ASSERT_TRUE(gauge);
  gauge->setRatio(0.35);
  EXPECT_NEAR(gauge->width(), 70, 1e-9);
  // Corners 1 and 3 are the right-hand ones. Their texture x moves to 0.35 together with the width
  // of 0.35 * 200 = 70, so the picture keeps its scale and loses its right part.
  EXPECT_NEAR(gauge->image()->texCoords(1).x, 0.35, 1e-6) << "cropped, not squeezed";
  EXPECT_NEAR(gauge->image()->texCoords(3).x, 0.35, 1e-6);
  EXPECT_EQ(gauge->image()->texCoords(0).x, 0);
  gauge->setRatio(1.7);
  // Ratios are limited to 0 to 1, so 1.7 reads back as 1 and -0.2 as 0.
  EXPECT_EQ(gauge->ratio(), 1);
  gauge->setRatio(-0.2);
  EXPECT_EQ(gauge->ratio(), 0);

  auto texture = Assets::getTexture("test40");
  game::Gauge9 never(texture, 111, 60);
  EXPECT_EQ(never.image()->width(), 40) << "keeps the texture's size until the ratio is written";
  // Unlike the cropping gauge, this one resizes a nine-slice image: 111 * 0.5 = 55.5 wide, with
  // the height left at the texture's 40.
  game::Gauge9 across(texture, 111);
  across.setRatio(0.5);
  EXPECT_EQ(across.image()->width(), 55.5);
  EXPECT_EQ(across.image()->height(), 40);
  // The -1 leaves the width to the texture, and the flag makes the ratio act on the height: 163 *
  // 0.25 = 40.75.
  game::Gauge9 up(texture, -1, 163, true);
  up.setRatio(0.25);
  EXPECT_EQ(up.image()->height(), 40.75);
  EXPECT_EQ(up.image()->width(), 40);
  EXPECT_EQ(up.image()->y(), 0) << "a vertical bar keeps its top-left corner";
}

TEST_F(WidgetsTest, PageTurnerRefusesQuickTurnsAndStopsAtTheEnds) {
  auto pages = std::make_shared<game::CustomPages>(3);
  stage().addChild(pages);
  int changes = 0;
  stage().addEventListener(game::CustomPages::PAGES_CHANGE, [&](platform::Event&) { ++changes; });
  pages->set_maxPage(3);
  EXPECT_EQ(pages->thisPage(), 1);
  EXPECT_FALSE(pages->prevButton()->isEnabled());
  EXPECT_TRUE(pages->prevButton()->filter()) << "greyed";
  tapOn(*pages->nextButton());
  advance(150 - 32);
  tapOn(*pages->nextButton());
  EXPECT_EQ(pages->thisPage(), 2) << "a second press 150 ms later is refused";
  // Another 250 ms is enough for the next press to be accepted. The refused one sent no event, so
  // the two turns 1 to 2 and 2 to 3 give exactly two changes.
  advance(250);
  tapOn(*pages->nextButton());
  EXPECT_EQ(pages->thisPage(), 3);
  EXPECT_EQ(changes, 2) << "the event bubbles to the stage";
  EXPECT_FALSE(pages->nextButton()->isEnabled());
  advance(250);
  tapOn(*pages->nextButton());
  EXPECT_EQ(pages->thisPage(), 3);

  // A page beyond the maximum is cut to it, so 5 becomes 3.
  pages->setThisPage(5);
  EXPECT_EQ(pages->thisPage(), 3);
  pages->set_maxPage(2);
  EXPECT_EQ(pages->thisPage(), 2) << "a smaller maximum cuts the page";
  EXPECT_EQ(changes, 2) << "without an event";
}

TEST_F(WidgetsTest, PageTurnerSwipes) {
  auto pages = std::make_shared<game::CustomPages>(5, 0, 0, 300);
  stage().addChild(pages);
  pages->set_maxPage(5);
  pages->setThisPage(3);
  EXPECT_EQ(pages->nextButton()->x(), 276);
  EXPECT_EQ(pages->label()->x(), 45);
  pages->supportTouchMove(true);
  // Waits 250 ms first so that the refusal of quick turns does not swallow the swipe, then drags
  // in two steps from (400, 300). A positive dx moves right, a positive dy down.
  auto swipe = [&](double dx, double dy) {
    advance(250);
    touch(1, TouchPhase::Began, 400, 300);
    touch(1, TouchPhase::Moved, 400 + dx / 2, 300 + dy / 2);
    touch(1, TouchPhase::Ended, 400 + dx, 300 + dy);
  };
  swipe(250, 50);
  EXPECT_EQ(pages->thisPage(), 2) << "a rightward swipe turns back";
  // Same horizontal distance as the accepted swipe before it; only the vertical part grew from 50
  // to 220, so the slope alone makes the difference.
  swipe(250, 220);
  EXPECT_EQ(pages->thisPage(), 2) << "too steep";
  swipe(-250, 0);
  EXPECT_EQ(pages->thisPage(), 3);
  pages->supportTouchMove(false);
  // The same swipe turned the page just before, so the unchanged page shows that the touch support
  // is really off.
  swipe(-250, 0);
  EXPECT_EQ(pages->thisPage(), 3);
}

TEST_F(WidgetsTest, PictureDigitsOverlapByTheirSpacing) {
  auto num = game::BitmapNumberUtil::getInstance().createOne(game::BitmapNumberUtil::RedBigNum, "305", -12, "battleUI");
  ASSERT_EQ(num->numChildren(), 3);
  auto atlas = Assets::getTextureAtlas("battleUI");
  const char* names[] = {"RedBigNum_3", "RedBigNum_0", "RedBigNum_5"};
  double x = 0;
  for (int i = 0; i < 3; ++i) {
    auto img = std::dynamic_pointer_cast<platform::Image>(num->getChildAt(i));
    EXPECT_EQ(img->texture(), atlas->getTexture(names[i]));
    EXPECT_EQ(img->x(), x);
    // Each digit starts 12 pixels before the right edge of the previous one. With digits 30 wide
    // the positions would be 0, 18 and 36.
    x += img->width() - 12;
  }
  // An unknown atlas gives an empty container rather than null, so callers can add the result
  // without a check.
  EXPECT_EQ(game::BitmapNumberUtil::getInstance().createOne(2, "12", 0, "noSuchAtlas")->numChildren(), 0);
  // A kind that is not in the list falls back to the "myellow" digits.
  EXPECT_EQ(game::BitmapNumberUtil::prefixOf(99), "myellow");
  EXPECT_EQ(game::BitmapNumberUtil::prefixOf(game::BitmapNumberUtil::fullNum), "fullwarNum");
}

TEST_F(WidgetsTest, LabelsTakeNoTouchesAndExpandOnlyKnownTags) {
  game::MyLabel label("x", 150.9, 0xFFFFFF, "center", 30.5);
  EXPECT_FALSE(label.touchable());
  // The width is cut to a whole number, not rounded: 150.9 becomes 150.
  EXPECT_EQ(label.boxWidth(), 150);
  label.setHtmltext("获得 {card}424242{/card} 一张");
  EXPECT_EQ(label.text(), "获得 {card}424242{/card} 一张") << "an id no table knows stays as it was";
  label.Glow();
  auto shadow = std::dynamic_pointer_cast<platform::DropShadowFilter>(label.filter());
  ASSERT_TRUE(shadow);
  // With a distance of 0 the shadow lies straight under the text and shows evenly around it, which
  // makes it a glow.
  EXPECT_EQ(shadow->distance(), 0);
  EXPECT_EQ(shadow->color(), 0x05190Au);
}

TEST_F(WidgetsTest, TheConnectingBoxSpinsAndLetsItsTextChange) {
  game::LoadMC box("连接中");
  ASSERT_TRUE(box.spinner());
  EXPECT_EQ(box.spinner()->x(), 51);
  EXPECT_TRUE(platform::Juggler::main().contains(box.spinner().get()));
  EXPECT_EQ(box.label()->text(), "连接中");
  box.setInfo("登录中");
  EXPECT_EQ(box.label()->text(), "登录中");
  // The spinner is advanced by the main juggler, independent of any stage. dispose has to take it
  // out, or the juggler would go on advancing the spinner of a closed box.
  box.dispose();
  EXPECT_FALSE(platform::Juggler::main().contains(box.spinner().get()));
}

}  // namespace
