/*
 * Checks that the files written by devpack::writeShellFiles can start the shell and hold usable
 * pictures and sound. Each test first writes the pack into the fixture's app directory. The
 * start-up test then loads it through Assets and queries the resulting textures, positions,
 * animations and module lists, while the other two read raw bytes through platform::Files and
 * decode them directly, with no asset queue involved.
 */
#include <gtest/gtest.h>

#include "DevPack.h"
#include "ShellFixture.h"
#include "platform/media/Audio.h"
#include "platform/media/Image.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"
#include "shell/resources/GameLoadinMan.h"

namespace {

using game::Assets;

class DevPackTest : public shelltest::ShellFixture {};

// The root's first batch and the loading screen's interface load, on the files the dev pack writes.
TEST_F(DevPackTest, TheShellStartsOnTheDevPack) {
  ASSERT_TRUE(devpack::writeShellFiles(appDir));
  bool done = false;
  Assets::enqueue({}, [&](const std::any&) { done = true; }, {}, false,
                  {Assets::getResFile("textures/1x/game/loading"), Assets::getResFile("ScreensPos.xml"),
                   Assets::getResFile("xml/ResourceConfig.xml"), Assets::getResFile("xml/Animotion.xml"),
                   Assets::getAllResByDir({"textures/1x/ui"}), Assets::getResFile("theme/theme_atlas.xml"),
                   Assets::getResFile("theme/theme_atlas.png")});
  // Loading is spread over loop turns. The cap of 500 makes a load that never completes fail at
  // the assertion below instead of hanging the run.
  for (int i = 0; i < 500 && !done; ++i) advance(1, 1);
  ASSERT_TRUE(done);

  for (const char* name : {"loadingbg", "progressbg", "progresshead", "maskleft", "maskright", "baby", "loginBtn1",
                           "panel_bg", "panel_bg4", "num_bg_skin", "rankHonour_a26", "rankHonour_b27", "mask_bg",
                           "background-popup-skin", "vertical-scroll-bar-thumb-skin"})
    EXPECT_TRUE(Assets::getTexture(name)) << name;
  EXPECT_EQ(Assets::getTextures("loadingInt", "loadingInt_").size(), 8u);
  EXPECT_TRUE(Assets::getTextureAtlas("loading_spritesheet"));

  ASSERT_TRUE(Assets::getPosition("loading", "progressbg"));
  EXPECT_EQ(Assets::getPosition("main", "level"), (platform::Rectangle{350, 25, 80, 30}));
  EXPECT_EQ(Assets::getPosition(game::GameConfig::COMP_POS_KEY, "tabBar2")->y, 2);
  auto anim = Assets::getAnimation("main", "build_arena");
  ASSERT_TRUE(anim);
  // Animation fields are compared as text, so a field without a value reads as an empty string,
  // not as 0.
  EXPECT_EQ(anim->y, "260");
  EXPECT_EQ(anim->width, "");

  auto& lists = game::GameLoadinMan::getIns();
  // The module lists are filled from the ResourceConfig document loaded by the queue above, so
  // this has to come after the load and before the lookups.
  lists.setupXml(Assets::getXml("ResourceConfig"));
  EXPECT_EQ(lists.getModuleResFile("MAINUI_SCREEN").size(), 2u);
  EXPECT_EQ(lists.getModuleResFile("EQUIPMENT_SCREEN").size(), 1u);
}

// The dialog mask is translucent black everywhere, border included, so a dialog dims what lies behind it.
TEST_F(DevPackTest, DialogMaskIsTranslucentBlack) {
  ASSERT_TRUE(devpack::writeShellFiles(appDir));
  auto& files = platform::Files::instance();
  auto xml = files.readBytes(platform::Files::Root::App, "res/textures/1x/ui/frame_spritesheet.xml");
  auto png = files.readBytes(platform::Files::Root::App, "res/textures/1x/ui/frame_spritesheet.png");
  ASSERT_TRUE(xml && png);
  const std::string text(xml->begin(), xml->end());
  const auto at = text.find("name=\"mask_bg\"");
  ASSERT_NE(at, std::string::npos);
  // Finds the first occurrence of the key after the mask's name, skips past the key and its ="
  // pair, and lets stoi stop at the closing quote. This relies on the four attributes following
  // name in the element.
  auto attr = [&](const char* key) {
    const auto p = text.find(std::string(key) + "=\"", at) + std::string(key).size() + 2;
    return std::stoi(text.substr(p));
  };
  auto img = platform::media::decodeImage(*png);
  ASSERT_TRUE(img);
  const int x0 = attr("x"), y0 = attr("y"), w = attr("width"), h = attr("height");
  // Samples the first pixel, the centre and the last pixel, so a border drawn differently from the
  // middle would show.
  for (auto [dx, dy] : {std::pair{0, 0}, std::pair{w / 2, h / 2}, std::pair{w - 1, h - 1}}) {
    // The row stride is the whole atlas's width, not the mask's. In an atlas 100 wide, the pixel
    // at x 3, y 2 starts at byte (2 * 100 + 3) * 4 = 812.
    const uint8_t* p = &img->rgba[(static_cast<size_t>(y0 + dy) * img->width + x0 + dx) * 4];
    // The channels are unsigned, so a sum of 0 means each is 0.
    EXPECT_EQ(p[0] + p[1] + p[2], 0) << dx << "," << dy;
    EXPECT_GT(p[3], 100) << dx << "," << dy;
    EXPECT_LT(p[3], 200) << dx << "," << dy;
  }
}

TEST_F(DevPackTest, SoundsAreValidMp3) {
  ASSERT_TRUE(devpack::writeShellFiles(appDir));
  auto bytes = platform::Files::instance().readBytes(platform::Files::Root::App, "res/sound/interface/background.mp3");
  ASSERT_TRUE(bytes);
  for (bool silent : {true, false}) {
    SCOPED_TRACE(silent ? "silent output" : "audio device");
    // The reset comes before the silent flag and the flag before the sound, so each pass creates
    // its sound under its own output setting.
    platform::resetSingletonsForTests();
    platform::media::AudioEngine::setForceSilent(silent);
    auto sound = platform::media::Sound::create(platform::media::Sound::Kind::Effect);
    EXPECT_TRUE(sound->loadBytes(*bytes));
    EXPECT_GT(sound->length(), 500);
    // Cleared so that forced silence does not leak into later tests. The checks above are EXPECTs,
    // which let a failing pass still reach this line.
    platform::media::AudioEngine::setForceSilent(false);
  }
}

}  // namespace
