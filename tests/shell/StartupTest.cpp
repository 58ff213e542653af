/*
 * Runs the application's start-up and its life in the foreground and background, without a real
 * window and on a manual clock. Constructing the main object chooses the login SDK, builds the
 * root, computes the viewport and shows the logo. Later tests move the app away and back through
 * the device or the window, then check the display tree, the keep-awake flag, the music and the
 * timer that closes the connection. The hooks, configuration, navigator and device are shared
 * global state, so a test sets what it needs before the step that reads it.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "SoundFiles.h"
#include "platform/device/Device.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/media/Audio.h"
#include "platform/media/Image.h"
#include "platform/render/TextureData.h"
#include "shell/ShellHooks.h"
#include "shell/audio/SoundManager.h"
#include "shell/settings/CookiesManager.h"
#include "shell/settings/CookiesType.h"
#include "shell/startup/Global.h"
#include "shell/startup/LogoView.h"
#include "shell/startup/StageManager.h"
#include "shell/startup/quor_mobile.h"

namespace {

using game::GameConfig;
using game::quor_mobile;
using platform::Rectangle;
using platform::device::Device;

// Stands in for the screen navigator: a test sets the id that decides which track plays on return,
// and counts how often it was asked.
struct FakeNavigator : game::INavigator {
  std::string id = "MAINUI_SCREEN";
  // Mutable because the counting happens in a const query.
  mutable int reads = 0;
  std::string activeScreenID() const override {
    ++reads;
    return id;
  }
  std::shared_ptr<platform::DisplayObject> activeScreen() const override { return nullptr; }
};

class StartupTest : public shelltest::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    platform::media::AudioEngine::setForceSilent(true);
    for (const char* n : {"background", "fight"})
      put(appDir, std::string("res/sound/interface/") + n + ".mp3", shelltest::wavBytes(2000));
    // Counts the closes instead of cutting a connection, so a test can tell one close from
    // several.
    game::ShellHooks::instance().closeConnection = [this] { ++closes; };
  }
  void TearDown() override {
    // The main object goes first, while the singletons it was started with still exist; the
    // navigator is a static and would otherwise outlive the test.
    main.reset();
    game::Global::navigator.reset();
    ShellFixture::TearDown();
    platform::media::AudioEngine::setForceSilent(false);
  }
  // The default size is exactly 3:2, so the viewport covers the whole screen; tests about fitting
  // pass a wider one.
  void start(int width = 960, int height = 640) {
    quor_mobile::Options o;
    o.display.video = platform::DisplayHost::Video::Null;
    o.display.width = width;
    o.display.height = height;
    main = std::make_unique<quor_mobile>(o);
  }
  // The track playing once any change of track (fade-out, load, fade-in) has run.
  std::string music() {
    // This moves the clock on by a second, which also counts towards any close timer that is
    // running. With no track the url is empty, has no slash and is returned as it is.
    advance(1000);
    auto url = game::SoundManager::getInstance().currentBgUrl();
    auto slash = url.find_last_of('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
  }
  std::unique_ptr<quor_mobile> main;
  int closes = 0;
};

TEST_F(StartupTest, ViewportFitsOrStretches) {
  struct Case {
    double w, h;
    bool fullscreen;
    Rectangle expected;
  };
  // The fitted viewport keeps 3:2 and is centred. 1136 x 640 is too wide: the width becomes 640 *
  // 1.5 = 960 and x is (1136 - 960) / 2 = 88. 2048 x 1536 is too tall: the height becomes 2048 /
  // 1.5 = 1365.33 and y is (1536 - 1365.33) / 2 = 85.33.
  const Case cases[] = {
      {1136, 640, false, {88, 0, 960, 640}}, {2048, 1536, false, {0, 85.333333, 2048, 1365.333333}},
      {1440, 960, false, {0, 0, 1440, 960}},  // exactly 3:2: the whole screen
      {1136, 640, true, {0, 0, 1136, 640}},  {2048, 1536, true, {0, 0, 2048, 1536}},
  };
  for (const auto& c : cases) {
    auto v = quor_mobile::computeViewport(c.w, c.h, c.fullscreen);
    EXPECT_NEAR(v.x, c.expected.x, 1e-4) << c.w << "x" << c.h << " fullscreen=" << c.fullscreen;
    EXPECT_NEAR(v.y, c.expected.y, 1e-4);
    EXPECT_NEAR(v.width, c.expected.width, 1e-4);
    EXPECT_NEAR(v.height, c.expected.height, 1e-4);
  }
}

TEST_F(StartupTest, OnlyABooleanTrueFullscreenStretches) {
  struct Case {
    const char* name;
    std::optional<platform::Value> stored;
    bool stretch;
  };
  // "absent" has to stay first: the storage directory is kept from case to case, and a saved value
  // is only overwritten, not removed.
  const Case cases[] = {{"absent", std::nullopt, false},
                        {"text true", platform::Value("true"), false},
                        {"integer 1", platform::Value(1), false},
                        {"boolean false", platform::Value(false), false},
                        {"boolean true", platform::Value(true), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.stored) game::CookiesManager::getInstance().saveItem(game::CookiesType::FULLSCREEN, *c.stored);
    // The value is saved before this new launch, so that start-up finds it in storage.
    restart();
    platform::media::AudioEngine::setForceSilent(true);
    // On this width the two modes differ, x 88 when fitted and 0 when stretched; a 3:2 screen
    // would give the same viewport for both.
    start(1136, 640);
    ASSERT_NE(main->host(), nullptr);
    EXPECT_EQ(main->host()->runtime().stretch(), c.stretch);
    EXPECT_EQ(main->viewport(), c.stretch ? (Rectangle{0, 0, 1136, 640}) : (Rectangle{88, 0, 960, 640}));
    // Ends this run before the next case's restart() replaces the singletons under it.
    main.reset();
  }
}

TEST_F(StartupTest, StartUpPreparesTheDeviceAndShowsTheLogo) {
  bool sdkChosen = false;
  game::ShellHooks::instance().initLoginSdk = [&] {
    sdkChosen = true;
    GameConfig::Platform = GameConfig::PLATFORM_PP;
  };
  auto root = std::make_shared<platform::Sprite>();
  quor_mobile::Options o;
  o.display.video = platform::DisplayHost::Video::Null;
  o.display.width = 1136;
  // Runs inside the constructor below, so the flag proves that the SDK is chosen before the root
  // is built.
  o.createRoot = [&] {
    EXPECT_TRUE(sdkChosen);
    return root;
  };
  main = std::make_unique<quor_mobile>(o);
  EXPECT_TRUE(Device::getInstance().keepAwake());
  EXPECT_TRUE(Device::getInstance().ambientAudio());
  EXPECT_EQ(game::Global::main, main.get());
  EXPECT_EQ(game::StageManager::getInstance().fstage, &main->host()->runtime());
  EXPECT_EQ(root->parent(), main->host()->runtime().stage().get());
  EXPECT_EQ(GameConfig::Platform, GameConfig::PLATFORM_PP);

  // 320 x 120 logo on a 1136 x 640 screen: unscaled, centred in the 960 x 640 viewport at x 88.
  auto logo = main->logo();
  ASSERT_TRUE(logo);
  EXPECT_EQ(logo->parent(), main->host()->runtime().nativeLayer().get());
  EXPECT_FALSE(logo->touchable());
  // Centred in the viewport, (960 - 320) / 2 = 320, plus its offset of 88; vertically (640 - 120)
  // / 2 = 260.
  EXPECT_EQ(logo->bitmap()->x(), 88 + 320);
  EXPECT_EQ(logo->bitmap()->y(), 260);

  // Kept apart from the view, so its disposal can still be checked once the logo has gone.
  auto texture = logo->bitmap()->texture();
  main->removeLogoView();
  // The main object lets go of the logo at once, but the view stays on the native layer until its
  // fade ends, between 500 and 1100 ms after the call.
  EXPECT_FALSE(main->logo());
  main->removeLogoView();  // no logo: nothing
  advance(500);
  EXPECT_EQ(logo->parent(), main->host()->runtime().nativeLayer().get());
  EXPECT_LT(logo->alpha(), 1);
  advance(600);
  EXPECT_EQ(logo->parent(), nullptr);
  EXPECT_TRUE(texture->disposed());
}

// The desktop is a developer's Windows desktop by its manufacturer text, or in the test build; the switches stand
// before the root (whose overlay reads them) is built.
TEST_F(StartupTest, TheTestBuildCountsTheDesktopAsADevelopersWindowsDesktop) {
  struct Case {
    const char* manufacturer;
    bool testMode;
    bool window;
  };
  const Case cases[] = {{"Quor Linux", false, false},
                        {"Quor Windows", false, true},
                        {"Quor Linux", true, true},
                        {"Quor Windows", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.manufacturer) + (c.testMode ? ", test mode" : ""));
    // The switches are static: without this reset a true from one case would carry over into the
    // next.
    GameConfig::resetToDefaults();
    Device::getInstance().setManufacturer(c.manufacturer);
    bool seen = false, seenTest = false;
    quor_mobile::Options o;
    o.display.video = platform::DisplayHost::Video::Null;
    o.testMode = c.testMode;
    // Copies the switches while the root is being built; reading them after the constructor would
    // not show that they were set in time.
    o.createRoot = [&] {
      seen = GameConfig::isWindow;
      seenTest = GameConfig::testMode;
      return std::make_shared<platform::Sprite>();
    };
    main = std::make_unique<quor_mobile>(o);
    EXPECT_EQ(seen, c.window);
    EXPECT_EQ(seenTest, c.testMode);
    main.reset();
  }
}

// The packaged logo may leave memory once on the GPU: it is read from its file again when needed.
TEST_F(StartupTest, ThePackagedLogoCanBeReadAgainFromItsFile) {
  platform::media::Image img;
  img.width = 3;
  img.height = 2;
  // Six pixels of four bytes, two of them partly transparent. PNG is lossless, so the pixels read
  // back must match byte for byte.
  img.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 128, 1, 2, 3, 4, 200, 100, 50, 255};
  const auto png = platform::media::encodePng(img);
  put(appDir, "logo.png", std::string(png.begin(), png.end()));
  auto texture = game::LogoView::logoTexture();
  ASSERT_TRUE(texture && texture->root());
  auto* data = texture->root();
  ASSERT_TRUE(data->canDropPixels());
  // Empties the pixel store in memory, so what restorePixels() brings back can only come from the
  // file.
  data->dropPixels();
  EXPECT_TRUE(data->image().rgba.empty());
  ASSERT_TRUE(data->restorePixels());
  EXPECT_EQ(data->image().rgba, img.rgba);
}

TEST_F(StartupTest, BackgroundCloseAfterFiveMinutes) {
  start();
  auto navigator = std::make_shared<FakeNavigator>();
  game::Global::navigator = navigator;
  auto& device = Device::getInstance();
  auto& runtime = main->host()->runtime();

  // 299 s away: nothing is closed; on return the music and the display tree restart.
  device.setActive(false);
  EXPECT_FALSE(runtime.isStarted());
  EXPECT_FALSE(device.keepAwake());
  advance(299000, 1000);
  EXPECT_EQ(closes, 0);
  device.setActive(true);
  EXPECT_TRUE(runtime.isStarted());
  EXPECT_TRUE(device.keepAwake());
  EXPECT_EQ(music(), "background.mp3");
  // Now 310 s since the app left, past the five minutes: the return must have cancelled the timer.
  advance(10000, 1000);
  EXPECT_EQ(closes, 0);

  // 301 s away: closed (once) while still away.
  device.setActive(false);
  // One millisecond short of 300 s, so still open; the next 2 s cross the limit.
  advance(299999, 1000);
  EXPECT_EQ(closes, 0);
  advance(2000, 1000);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(main->closeTimerId(), 0u);
  // Changed while the app is away: the screen is looked up on return, and the barrier battle gets
  // the fight track.
  navigator->id = "SCREEN_BATTLE_BARRIER";
  device.setActive(true);
  EXPECT_EQ(music(), "fight.mp3");
  EXPECT_TRUE(runtime.isStarted());
  // A full period in the foreground adds no second close.
  advance(400000, 1000);
  EXPECT_EQ(closes, 1);
}

TEST_F(StartupTest, ReturningPlaysTheRightMusicOnce) {
  start();
  auto& device = Device::getInstance();
  // Before the navigator exists: no music, the display tree restarts.
  device.setActive(false);
  device.setActive(true);
  EXPECT_EQ(music(), "");
  EXPECT_TRUE(main->host()->runtime().isStarted());

  auto navigator = std::make_shared<FakeNavigator>();
  game::Global::navigator = navigator;
  navigator->id = "SCREEN_BATTLE_PVP";  // only the campaign battle counts as a fight
  for (int i = 0; i < 3; ++i) {
    device.setActive(false);
    device.setActive(true);
  }
  // One read for each of the three returns; handlers that piled up would have read the id more
  // often.
  EXPECT_EQ(navigator->reads, 3);  // one activate handler however often the app left
  EXPECT_EQ(music(), "background.mp3");
}

TEST_F(StartupTest, WindowFocusIsTheAppLifecycleToo) {
  start();
  auto& runtime = main->host()->runtime();
  auto& device = Device::getInstance();
  // The window raises the change on the app's runtime; the same change from the device adds nothing.
  runtime.focus(false);
  EXPECT_TRUE(main->inBackground());
  EXPECT_FALSE(runtime.isStarted());
  EXPECT_FALSE(device.keepAwake());
  const uint32_t timer = main->closeTimerId();
  EXPECT_NE(timer, 0u);
  // The timer id must not change: a second report of leaving would otherwise start the five
  // minutes again.
  device.setActive(false);
  EXPECT_EQ(main->closeTimerId(), timer);
  advance(299000, 1000);
  runtime.focus(true);
  EXPECT_FALSE(main->inBackground());
  EXPECT_TRUE(runtime.isStarted());
  EXPECT_TRUE(device.keepAwake());
  // 309 s after the loss of focus, so regaining it must have stopped the countdown.
  advance(10000, 1000);
  EXPECT_EQ(closes, 0);
  device.setActive(true);
  EXPECT_TRUE(runtime.isStarted());
  // Away for good: closed once while away.
  runtime.focus(false);
  advance(301000, 1000);
  EXPECT_EQ(closes, 1);
}

TEST_F(StartupTest, PausePageOnChannelNine) {
  int pauses = 0;
  game::ShellHooks::instance().showSdkPause = [&] {
    ++pauses;
    return true;
  };
  start();
  auto& device = Device::getInstance();
  device.setActive(false);
  device.setActive(true);
  EXPECT_EQ(pauses, 0);
  // Set after start-up, so the platform is tested on each return and not once at launch.
  GameConfig::Platform = GameConfig::PLATFORM_ND;
  device.setActive(false);
  device.setActive(true);
  EXPECT_EQ(pauses, 1);
}

}  // namespace
