/*
 * Checks the overlay made by frontViews: its curtain, wait indicator, network watch, debug list
 * and developer buttons. Most tests put a lone overlay on a stage with a null renderer and move
 * the clock with advance(), so that positions and timers can be checked to the step. One test
 * drops that stage and starts the real root through quor_mobile, and DeveloperButtonsTest works on
 * the game that GameFixture starts. The network state and GameConfig are shared statics, and the
 * overlay reads the network while it is built, so a test sets them before it calls build() or
 * startGame().
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DevPack.h"
#include "GameFixture.h"
#include "SharedPack.h"
#include "ShellFixture.h"
#include "SoundFiles.h"
#include "platform/device/Device.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/io/NetworkInfo.h"
#include "platform/media/Audio.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/TextureData.h"
#include "shell/ShellHooks.h"
#include "shell/audio/SoundManager.h"
#include "shell/resources/GameLoadinMan.h"
#include "shell/root/Game.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/root/frontViews.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/startup/Global.h"
#include "shell/startup/StageManager.h"
#include "shell/startup/quor_mobile.h"

namespace {

using game::frontViews;
using game::GameConfig;
using Iface = platform::NetworkInfo::Interface;

class OverlayTest : public shelltest::ShellFixture {
 protected:
  // The base fixture comes first because app() is needed to attach the runtime. The network starts
  // as a lone loopback interface, so a test does not depend on the machine's real connections.
  void SetUp() override {
    ShellFixture::SetUp();
    platform::media::AudioEngine::setForceSilent(true);
    runtime = std::make_unique<platform::DisplayRuntime>(std::make_shared<platform::NullRenderer>());
    runtime->attach(app());
    game::StageManager::gpuStage = runtime->stage();
    online({{"lo", true, true}});
  }
  // Takes things down from the top: layers and overlay leave while the runtime behind their stage
  // still exists, then the static references go, then the runtime, and the base fixture last. The
  // static pointers would otherwise keep objects alive into the next test.
  void TearDown() override {
    game::GameLayerMgr::clear();
    overlay.reset();
    game::StageManager::gpuStage.reset();
    game::Global::currentGame.reset();
    runtime.reset();
    ShellFixture::TearDown();
    platform::media::AudioEngine::setForceSilent(false);
  }
  // check() has to follow setOverride(), so that the new list is the one looked at. An empty
  // vector stands for a device with no interface at all.
  void online(std::vector<Iface> interfaces) {
    platform::NetworkInfo::instance().setOverride(std::move(interfaces));
    platform::NetworkInfo::instance().check();
  }
  // The member and the stage both hold the overlay, so the returned reference stays good until
  // TearDown().
  frontViews& build() {
    overlay = std::make_shared<frontViews>();
    runtime->stage()->addChild(overlay);
    return *overlay;
  }
  std::unique_ptr<platform::DisplayRuntime> runtime;
  std::shared_ptr<frontViews> overlay;
};

TEST_F(OverlayTest, CurtainClosesInAQuarterSecondAndRunsItsCompletionAfter) {
  auto& o = build();
  o.fadeIn();
  EXPECT_TRUE(o.isTransiting());
  EXPECT_TRUE(o.maskOn());
  int shown = 0;
  int64_t shownAt = -1;
  advance(100, 10);
  // The close takes 250 ms and is linear, so 100 ms is 0.4 of the way. The left half has gone from
  // -560 to -336 and the right half from 960 to 736, each heading for a travel of 560.
  EXPECT_NEAR(o.leftX(), -560 + 0.4 * 560, 1e-9);
  EXPECT_NEAR(o.rightX(), 960 - 0.4 * 560, 1e-9);
  // Resources ready 100 ms after the close began: the screen waits for the curtain.
  ASSERT_TRUE(o.isTransiting());
  o.setCompleteFunction([&] {
    ++shown;
    shownAt = app().now();
  });
  // This brings the clock to 250 ms, where the curtain is shut but the completion has not run yet.
  // It runs on the following 10 ms step, hence shownAt is 260, and the further 100 ms prove that
  // it runs once only.
  advance(150, 10);
  EXPECT_FALSE(o.isTransiting());
  EXPECT_TRUE(o.centreVisible());
  EXPECT_EQ(o.leftX(), 0);
  EXPECT_EQ(o.rightX(), 400);
  EXPECT_EQ(shown, 0);
  advance(10, 10);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(shownAt, 260);
  advance(100, 10);
  EXPECT_EQ(shown, 1);

  o.fadeOut();
  EXPECT_FALSE(o.centreVisible());
  advance(260, 10);
  EXPECT_FALSE(o.curtainShown());
  // The mask stays until it is taken off.
  EXPECT_TRUE(o.maskOn());
  o.removeMask();
  EXPECT_FALSE(o.maskOn());
  // A second removal with no mask on must do no harm.
  o.removeMask();
}

TEST_F(OverlayTest, OpeningDuringAClosingJumpsToClosedAndStaysTransiting) {
  auto& o = build();
  o.fadeIn();
  advance(100, 10);
  o.fadeOut();
  advance(10, 10);
  // At 100 ms the left half stood at about -336. Only a jump to the closed position can bring it
  // above -56 within the next 10 ms, since closing on at the normal pace would reach only about
  // -314.
  EXPECT_GT(o.leftX(), -0.1 * 560);  // nearly closed
  EXPECT_TRUE(o.isTransiting());
  advance(250, 10);
  EXPECT_FALSE(o.isTransiting());
  EXPECT_FALSE(o.curtainShown());
  // fadeOut with no curtain shown changes nothing visible.
  o.fadeOut();
  advance(300, 10);
  EXPECT_FALSE(o.curtainShown());
}

TEST_F(OverlayTest, AShowWaitingForTheCurtainIsNotStrandedByAnOpening) {
  auto& o = build();
  o.fadeIn();
  int shown = 0;
  o.setCompleteFunction([&] { ++shown; });
  // With a completion pending, fadeOut() must not turn the curtain round, or the callback would
  // never run. The 270 ms below cover the 250 ms close and the step after it that calls back; only
  // then does the next fadeOut() open.
  o.fadeOut();  // an earlier screen finishing its set-up: the waiting show keeps the curtain closing
  EXPECT_TRUE(o.isClosing());
  advance(270, 10);
  EXPECT_EQ(shown, 1);
  o.fadeOut();
  advance(260, 10);
  EXPECT_FALSE(o.curtainShown());

  // An opening after an interrupted closing is transiting but not closing.
  o.fadeIn();
  advance(100, 10);
  o.fadeOut();
  EXPECT_TRUE(o.isTransiting());
  EXPECT_FALSE(o.isClosing());
  advance(300, 10);
  EXPECT_FALSE(o.isTransiting());
}

// Hiding the indicator does not cancel the timer armed by its first show. The show at 0 s is
// hidden at 1 s and shown again at 3 s, yet the indicator goes at 5 s, not at 8 s.
TEST_F(OverlayTest, WaitIndicatorHidesFiveSecondsAfterTheEarliestArmedShow) {
  auto& o = build();
  ASSERT_TRUE(o.hasWaitIndicator());
  EXPECT_FALSE(o.waitVisible());
  o.setLoadMcstate(true);
  advance(1000, 100);
  o.setLoadMcstate(false);
  EXPECT_FALSE(o.waitVisible());
  advance(2000, 100);
  o.setLoadMcstate(true);  // at 3 s
  advance(1900, 100);
  EXPECT_TRUE(o.waitVisible());
  advance(200, 100);  // 5 s: the first show's timer hides it
  EXPECT_FALSE(o.waitVisible());
  // Goes to 10.1 s, past the 8 s mark that belongs to the show at 3 s, so the next show gets a
  // full five seconds: still visible at 15.0 s, gone by 15.2 s.
  advance(5000, 100);
  o.setLoadMcstate(true);
  advance(4900, 100);
  EXPECT_TRUE(o.waitVisible());
  advance(200, 100);
  EXPECT_FALSE(o.waitVisible());
}

TEST_F(OverlayTest, NetworkWatch) {
  auto& device = platform::device::Device::getInstance();
  struct Case {
    const char* name;
    const char* maker;
    std::vector<Iface> interfaces;
    bool online;
  };
  // On Android an interface counts only if it is up and named for Wi-Fi or mobile, whatever the
  // letter case, while the desktop rows are online regardless. The offline row stays last: it
  // leaves isActived false, so the iOS check below cannot pass on a leftover value.
  const Case cases[] = {
      {"android wifi", "Android Phone", {{"WIFI", true, false}}, true},
      {"android mobile down", "Android Phone", {{"mobile", false, false}}, false},
      {"android other", "Android Phone", {{"eth0", true, false}}, false},
      {"windows any", "Windows 10", {{"eth0", false, false}}, true},
      {"linux desktop loopback only", "Linux", {{"lo", true, true}}, true},
      {"android none", "Android Phone", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    device.setManufacturer(c.maker);
    online(c.interfaces);
    frontViews::evaluateNetwork();
    EXPECT_EQ(GameConfig::isActived, c.online);
  }
  // iOS always counts as online and watches nothing.
  GameConfig::isIos = true;
  online({});
  frontViews ios;
  EXPECT_TRUE(GameConfig::isActived);
}

TEST_F(OverlayTest, OfflineAtLaunchMeansNoIndicatorForTheRun) {
  auto& device = platform::device::Device::getInstance();
  device.setManufacturer("Android Phone");
  online({{"eth0", true, false}});
  // The music file is really there, so the missing channel below comes from being offline and not
  // from a missing file.
  put(appDir, "res/sound/interface/background.mp3", shelltest::wavBytes(500));
  auto& o = build();
  EXPECT_FALSE(GameConfig::isActived);
  EXPECT_FALSE(o.hasWaitIndicator());
  o.setLoadMcstate(true);
  EXPECT_FALSE(o.waitVisible());
  advance(100);
  EXPECT_EQ(game::SoundManager::getInstance().bgSoundChannel(), nullptr);  // no launch music
  // Wi-Fi comes up: online again, still without an indicator.
  online({{"wifi", true, false}});
  advance(50);
  EXPECT_TRUE(GameConfig::isActived);
  EXPECT_FALSE(o.hasWaitIndicator());
}

TEST_F(OverlayTest, DebugListShowsTheLatestLine) {
  auto& o = build();
  // Lines sent while the list is closed are dropped and do not open it.
  o.showMsg("before");
  EXPECT_FALSE(o.debugListOpen());
  o.showTest(true);
  o.showMsg("");
  o.showMsg("first");
  advance(200, 100);
  o.showMsg("second");
  advance(300, 100);
  EXPECT_EQ(o.debugLine(), "second");
  o.showTest(false);
  EXPECT_FALSE(o.debugListOpen());
  // Runs on past the closing, so that a timer left over from the list would fire now and show up
  // as a failure.
  advance(1000, 100);
}

TEST_F(OverlayTest, DebugListReportsTextureMemory) {
  auto& o = build();
  o.showTest(true);
  ASSERT_TRUE(o.debugList());
  EXPECT_EQ(o.debugList()->parent()->parent(), &o);
  // 512 x 512 pixels of four bytes are 1 MiB, enough to show in a figure with two decimals.
  auto texture = platform::Texture::fromColor(512, 512, 0xFF0000);
  advance(600, 100);
  const std::string added = o.debugLine();
  EXPECT_EQ(added.rfind("ADD SIZE: ", 0), 0u) << added;
  EXPECT_EQ(added.back(), '*');
  // The figure in MiB with two decimals, as short as it reads.
  const std::string figure = added.substr(10, added.size() - 11);
  ASSERT_GE(figure.size(), 4u) << added;
  EXPECT_EQ(figure.find('.'), figure.size() - 3) << added;
  EXPECT_EQ(std::count_if(figure.begin(), figure.end(), [](char c) { return c < '0' || c > '9'; }), 1) << added;
  // Above the chat's tabs (which start at 82), clear of them.
  EXPECT_LE(o.debugList()->getBounds(nullptr).y + 30, 82) << "the row's bottom";
  texture->dispose();
  texture.reset();
  advance(600, 100);
  EXPECT_EQ(o.debugLine().rfind("DEc SIZE: ", 0), 0u) << o.debugLine();
  o.showTest(false);
  // Texture memory changes again with the list closed, which must not bring it back.
  platform::Texture::fromColor(64, 64, 0xFF0000);
  advance(600, 100);
  EXPECT_FALSE(o.debugListOpen());
}

TEST_F(OverlayTest, RootStartsOnTheDevPack) {
  appDir = shelltest::sharedShellPack();
  pointFiles();
  game::quor_mobile::Options options;
  options.display.video = platform::DisplayHost::Video::Null;
  std::shared_ptr<game::Game> root;
  options.createRoot = [&] {
    root = std::make_shared<game::Game>();
    return root;
  };
  // The fixture's own runtime makes way for the one that quor_mobile creates.
  runtime.reset();
  auto main = std::make_unique<game::quor_mobile>(options);
  // Start-up is spread over many steps, so the clock is moved by 5 ms at a time, for one second at
  // most.
  for (int i = 0; i < 200 && !root->started(); ++i) advance(5, 5);
  ASSERT_TRUE(root->started());
  EXPECT_EQ(game::Global::currentGame, root);
  EXPECT_FALSE(main->logo());  // fading out
  EXPECT_EQ(game::SoundManager::getInstance()._bgSoundVolume, 0.7);
  EXPECT_EQ(game::GameLoadinMan::getIns().getModuleResName("MAINUI_SCREEN").size(), 1u);

  // Root, the five layers, then the overlay on top.
  auto stage = main->host()->runtime().stage();
  ASSERT_EQ(stage->numChildren(), 7);
  EXPECT_EQ(stage->getChildAt(0), root);
  EXPECT_EQ(stage->getChildAt(1), game::GameLayerMgr::accessGoodsLayer);
  EXPECT_EQ(stage->getChildAt(5), game::GameLayerMgr::msgLayer);
  EXPECT_EQ(stage->getChildAt(6), root->frontView());
  EXPECT_TRUE(root->frontView()->hasWaitIndicator());

  // The curtain finds its pictures in the first batch.
  root->frontView()->fadeIn();
  advance(300, 10);
  EXPECT_TRUE(root->frontView()->centreVisible());
  // These objects belong to the test, so it lets them go itself, with the root before the main
  // object whose host holds the stage.
  game::GameLayerMgr::clear();
  game::Global::currentGame.reset();
  root.reset();
  main.reset();
}

}  // namespace

namespace {

class DeveloperButtonsTest : public shelltest::GameFixture {};

TEST_F(DeveloperButtonsTest, OnlyOnADesktopTestBuild) {
  int tools = 0, mains = 0;
  GameConfig::isWindow = true;
  GameConfig::testMode = true;
  startGame();
  // Registered after startGame(), so the counters see only what the taps open.
  game::CtrlRegistry::add("TestToolCtrl", [&](const std::any&) { ++tools; });
  game::CtrlRegistry::add("MainUICtrl", [&](const std::any&) { ++mains; });
  ASSERT_TRUE(overlay().testToolButton());
  tap(45, 15);
  EXPECT_EQ(tools, 1);
  ASSERT_TRUE(overlay().touchReadout());
  EXPECT_EQ(overlay().touchReadout()->text(), "x=45,y=15,len=1");
  tap(45, 65);
  EXPECT_EQ(mains, 1);
  EXPECT_EQ(tools, 1);
  // This tap lies on neither button, and the readout still follows it.
  tap(500, 300);
  EXPECT_EQ(overlay().touchReadout()->text(), "x=500,y=300,len=1");
}

TEST_F(DeveloperButtonsTest, AbsentOtherwise) {
  GameConfig::isWindow = true;
  // testMode is not set here: the desktop flag alone must not bring the buttons.
  startGame();
  EXPECT_FALSE(overlay().testToolButton());
  EXPECT_FALSE(overlay().touchReadout());
}

}  // namespace
