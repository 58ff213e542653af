/*
 * Starts the game as the client does, through quor_mobile and Game on the shared dev pack, and
 * checks which screen comes first, how the stage is stacked and what the theme does to new
 * controls. Each test sets its ShellHooks and GameConfig values first and then calls start(),
 * because the choice of the first screen is made during start-up. After that, tests drive the
 * screens through GameDispatcher and ScreenManager and read the result from Global::navigator.
 */
#include <gtest/gtest.h>

#include "SharedPack.h"
#include "ShellFixture.h"
#include "platform/controls/Callout.h"
#include "platform/controls/List.h"
#include "platform/controls/PopUpManager.h"
#include "platform/controls/Slider.h"
#include "platform/device/Device.h"
#include "platform/display/Scale9Image.h"
#include "platform/io/NetworkInfo.h"
#include "platform/media/Audio.h"
#include "shell/ShellHooks.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "shell/root/Game.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/screens/PlaceholderScreen.h"
#include "shell/screens/ScreenManager.h"
#include "shell/startup/Global.h"
#include "shell/startup/StageManager.h"
#include "shell/startup/quor_mobile.h"

namespace {

using game::GameLayerMgr;
using game::Global;

// The real start-up on the dev pack: main object, display (null video), root, first screen.
class RootStartupTest : public shelltest::ShellFixture {
 protected:
  // appDir must be changed before pointFiles(), which makes the file lookup follow it.
  void SetUp() override {
    ShellFixture::SetUp();
    platform::media::AudioEngine::setForceSilent(true);
    platform::NetworkInfo::instance().setOverride(std::vector<platform::NetworkInfo::Interface>{{"lo", true, true}});
    platform::NetworkInfo::instance().check();
    appDir = shelltest::sharedShellPack();
    pointFiles();
  }
  // The layers and the static references go first, then the root, then the main object whose host
  // holds the stage. Global would otherwise carry this test's game and navigator into the next
  // one.
  void TearDown() override {
    GameLayerMgr::clear();
    Global::currentGame.reset();
    Global::navigator.reset();
    root.reset();
    main.reset();
    ShellFixture::TearDown();
    platform::media::AudioEngine::setForceSilent(false);
  }
  void start() {
    game::quor_mobile::Options options;
    options.display.video = platform::DisplayHost::Video::Null;
    // Keeps a reference to the root as it is made, since the tests need it and the main object
    // asks for it only during start-up.
    options.createRoot = [this] {
      root = std::make_shared<game::Game>();
      return root;
    };
    main = std::make_unique<game::quor_mobile>(options);
    // Allows 1.5 s in steps of 5 ms. The assertion after it ends only start(), not the test that
    // called it.
    for (int i = 0; i < 300 && !root->started(); ++i) advance(5, 5);
    ASSERT_TRUE(root->started());
  }
  // Gives an empty string while there is no navigator, so a comparison fails plainly where a null
  // pointer would crash.
  std::string active() const { return Global::navigator ? Global::navigator->activeScreenID() : ""; }
  std::unique_ptr<game::quor_mobile> main;
  std::shared_ptr<game::Game> root;
};

TEST_F(RootStartupTest, StartsIntoTheLoginScreenUnderTheLayersAndTheOverlay) {
  int loginDataOpened = 0;
  auto& hooks = game::ShellHooks::instance();
  hooks.initLoginData = [&] { ++loginDataOpened; };
  // A saved login alone does not skip the login screen. The loading screen comes first only when
  // isChangeVersion is false as well, as StartingOnTheLoadingScreenStillHearsToLogin sets it.
  hooks.hasSavedLogin = [] { return true; };  // a saved login still shows the login screen first
  start();
  EXPECT_EQ(loginDataOpened, 1);
  EXPECT_EQ(active(), "LOGIN_SCREEN");
  EXPECT_TRUE(std::dynamic_pointer_cast<game::PlaceholderScreen>(Global::navigator->activeScreen()));

  // The navigator is the root's only child; above the root the five layers, then the overlay.
  ASSERT_EQ(root->numChildren(), 1);
  EXPECT_EQ(root->getChildAt(0), root->navigator());
  EXPECT_EQ(Global::navigator, root->navigator());
  auto stage = main->host()->runtime().stage();
  ASSERT_EQ(stage->numChildren(), 7);
  // Listed from the bottom up. The root takes index 0, so layer i sits at i + 1 and the overlay at
  // 6.
  const std::shared_ptr<platform::Sprite> order[] = {GameLayerMgr::accessGoodsLayer, GameLayerMgr::skillEffectLayer,
                                                     GameLayerMgr::popupLayer, GameLayerMgr::newPlayerLayer,
                                                     GameLayerMgr::msgLayer};
  EXPECT_EQ(stage->getChildAt(0), root);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(stage->getChildAt(i + 1), order[i]) << i;
  EXPECT_EQ(stage->getChildAt(6), root->frontView());
  EXPECT_EQ(platform::PopUpManager::getInstance().root(), GameLayerMgr::popupLayer.get());
  // Nothing may move on from the login screen by itself once time passes.
  advance(100);
  EXPECT_EQ(active(), "LOGIN_SCREEN");
}

TEST_F(RootStartupTest, EveryEntryIntoAServerLeadsToTheLoadingScreen) {
  start();
  auto& bus = game::GameDispatcher::getInstance();
  bus.dispatch("to_login");
  EXPECT_EQ(active(), "LOADING_SCREEN");
  // Holding the first screen keeps it alive, so a new one cannot get the same address. The
  // inequality below therefore proves that the second entry built a fresh screen.
  auto first = Global::navigator->activeScreen();
  game::ScreenManager::getInstance().gotoScene("LOGIN_SCREEN");  // back after a failed connection
  bus.dispatch("to_login");
  EXPECT_EQ(active(), "LOADING_SCREEN");
  EXPECT_NE(Global::navigator->activeScreen(), first);
}

// A saved login on an unchanged version starts on the loading screen; a later return to the login screen must
// still lead on to the loading screen.
TEST_F(RootStartupTest, StartingOnTheLoadingScreenStillHearsToLogin) {
  game::ShellHooks::instance().hasSavedLogin = [] { return true; };
  game::GameConfig::isChangeVersion = false;
  start();
  EXPECT_EQ(active(), "LOADING_SCREEN");
  auto first = Global::navigator->activeScreen();
  game::ScreenManager::getInstance().gotoScene("LOGIN_SCREEN");
  ASSERT_EQ(active(), "LOGIN_SCREEN");
  // Start-up never showed the login screen here, so this fails if the listener for to_login is set
  // up only along with that screen.
  game::GameDispatcher::getInstance().dispatch("to_login");
  EXPECT_EQ(active(), "LOADING_SCREEN");
  EXPECT_NE(Global::navigator->activeScreen(), first);
}

TEST_F(RootStartupTest, ThemeStylesTheKitAndPopUpsOpenOnTheirLayer) {
  start();
  auto* theme = root->theme();
  ASSERT_TRUE(theme && theme->atlas());
  EXPECT_EQ(game::Theme::DEFAULTTF.font, "SourceSansPro");
  EXPECT_EQ(game::Theme::DEFAULTTF.size, 24);
  EXPECT_EQ(game::Theme::DEFAULTTF.color, 0xFFFFFFu);
  EXPECT_EQ(game::Theme::DOWNTF.color, 0xBCB9B9u);
  EXPECT_EQ(game::Theme::DISABLETF.color, 0xBCB9B9u);

  // A list made anywhere gets the theme's scroll bars, a slider shows no thumb.
  auto list = std::make_shared<platform::List>();
  list->setSize(200, 100);
  std::vector<platform::DataItem> rows;
  // Forty rows are far more than fit in a height of 100, so the list has something to scroll and
  // needs its bar.
  for (int i = 0; i < 40; ++i) rows.emplace_back("row " + std::to_string(i));
  list->setDataProvider(std::make_shared<platform::ListCollection>(rows));
  auto slider = std::make_shared<platform::Slider>();
  // The controls have to be on the stage, and time has to pass, before their skins and layout can
  // be read.
  GameLayerMgr::msgLayer->addChild(list);
  GameLayerMgr::msgLayer->addChild(slider);
  advance(32);
  ASSERT_TRUE(list->verticalScrollBar());
  auto thumb = std::dynamic_pointer_cast<platform::Scale3Image>(list->verticalScrollBar()->thumbSkin());
  ASSERT_TRUE(thumb);
  // Compares the texture objects themselves, so a thumb that merely looks alike would not pass.
  EXPECT_EQ(thumb->texture(), theme->atlas()->getTexture("vertical-scroll-bar-thumb-skin"));
  EXPECT_FALSE(slider->isThumbVisible());
  EXPECT_EQ(slider->trackLayoutMode(), platform::TrackLayoutMode::MinMax);

  // A callout opens on the pop-up layer with the theme's background; a dialog on the message layer lies above.
  auto origin = std::make_shared<platform::Quad>(20, 20);
  GameLayerMgr::msgLayer->addChild(origin);
  // The origin is on the message layer, yet the callout must land on the pop-up layer: the parent
  // comes from PopUpManager's root and not from the origin.
  auto callout = platform::Callout::show(std::make_shared<platform::Quad>(80, 40), origin,
                                         platform::CalloutDirection::Down, false);
  EXPECT_EQ(callout->parent(), GameLayerMgr::popupLayer.get());
  auto bg = std::dynamic_pointer_cast<platform::Scale9Image>(callout->backgroundSkin());
  ASSERT_TRUE(bg);
  // The stretched middle starts at 5 and is 22 wide and high, so it ends at 27 and the corners
  // keep their size.
  EXPECT_EQ(bg->grid(), (platform::Rectangle{5, 5, 22, 22}));
  EXPECT_EQ(callout->paddingTop(), 12);
  EXPECT_EQ(callout->paddingLeft(), 14);
  callout->close(true);
}

}  // namespace
