/*
 * Tests the player's settings: the rule that decides whether spending needs a confirmation, and
 * the screen whose check boxes edit the stored choices. The rule is tested through the settings
 * controller alone, where a stored Boolean takes precedence over the value held in memory. The
 * screen tests fill the store, open the view, tap boxes and read the store back. A last test,
 * built where the peer headers are found, checks what opening the screen sends to a server.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "UiKitFixture.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/records/PlayerCtrl.h"
#include "shell/audio/SoundManager.h"
#include "shell/settings/CookiesManager.h"
#include "shell/settings/CookiesType.h"
#include "uikit/UiKitHooks.h"
#include "uikit/settings/SystemCtrl.h"
#include "uikit/settings/SystemView.h"
#if __has_include("peer/GamePeer.h")
#include "peer/GamePeer.h"
#include "peer/Pump.h"
#define QUOR_HAVE_PEER 1
#endif

namespace {

using game::CookiesManager;
using game::CookiesType;
using game::SystemCtrl;

class SpendRuleTest : public uikittest::UiKitFixture {
 protected:
  void SetUp() override {
    withPack = false;
    withTables = false;
    UiKitFixture::SetUp();
  }
  // Writes straight to the store and so bypasses the controller's setters, which lets a test make
  // the stored and the held value differ.
  static void store(const char* key, bool v) { CookiesManager::getInstance().saveItem(key, platform::Value(v)); }
};

TEST_F(SpendRuleTest, AsksByTheOptOutsInThreeRanges) {
  struct Case {
    const char* what;
    bool one, two, three;
    std::vector<std::pair<int32_t, bool>> asks;  // amount, must confirm
  };
  // The ranges are up to 100, 101 to 500, and above 500. With the first box alone 100 passes and
  // 101 asks. The second covers the lower range as well, so 500 passes without the first box and
  // 501 asks. The third covers every amount.
  const Case cases[] = {
      {"nothing opted out", false, false, false, {{0, true}, {1, true}, {100, true}, {5000, true}}},
      {"first box", true, false, false, {{100, false}, {101, true}}},
      {"first and second", true, true, false, {{101, false}, {500, false}, {501, true}}},
      {"second alone", false, true, false, {{1, false}, {500, false}, {501, true}}},
      {"third", false, false, true, {{1, false}, {100000, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& ctrl = SystemCtrl::getInstance();
    // The controller is shared by the cases, so each one sets all three flags, or a choice from
    // the case before would carry over.
    ctrl.setPromptOne(c.one);
    ctrl.setPromptTwo(c.two);
    ctrl.setPromptThree(c.three);
    for (auto [amount, confirm] : c.asks) EXPECT_EQ(ctrl.detectionConsumerTips(amount), confirm) << amount;
  }
}

TEST_F(SpendRuleTest, AStoredChoiceWinsOverTheHeldOne) {
  auto& ctrl = SystemCtrl::getInstance();
  store(CookiesType::PROMPT_TWO, true);
  EXPECT_FALSE(ctrl.detectionConsumerTips(500)) << "\"PROMPT_TWO\" true and no \"PROMPT_ONE\"";
  EXPECT_TRUE(ctrl.detectionConsumerTips(501));
  store(CookiesType::PROMPT_ONE, false);
  // The setter is called with true, but the getter consults the store, where the false written
  // above wins.
  ctrl.setPromptOne(true);
  EXPECT_FALSE(ctrl.promptOne()) << "the stored false replaces the written true";
  CookiesManager::getInstance().saveItem(CookiesType::PROMPT_THREE, platform::Value("yes"));
  EXPECT_FALSE(ctrl.promptThree()) << "a stored value that is no Boolean is not taken";
}

class SystemViewTest : public uikittest::UiKitFixture {
 protected:
  void SetUp() override {
    withTables = false;
    UiKitFixture::SetUp();
  }
  std::shared_ptr<game::SystemView> openScreen() {
    auto view = std::make_shared<game::SystemView>();
    // The view is on the stage before configUI runs, and one frame then passes before a test
    // touches it.
    stage().addChild(view);
    view->configUI();
    advance(16);
    return view;
  }
  // An empty result means nothing was ever stored, which differs from a stored false.
  static std::optional<bool> stored(const char* key) { return SystemCtrl::storedFlag(key); }
};

TEST_F(SystemViewTest, FirstOpeningWithAnEmptyStoreTurnsSoundOnAndStoresIt) {
  auto view = openScreen();
  // The sound boxes are inverted, ticked meaning off, so an unticked box goes with a stored true.
  EXPECT_FALSE(view->musicBox()->isSelected());
  EXPECT_FALSE(view->effectBox()->isSelected());
  EXPECT_EQ(stored(CookiesType::BG_SOUND), true);
  EXPECT_EQ(stored(CookiesType::EFFECT_SOUND), true);
  // This checks for an absent value. A stored false would fail here, as the optional would then
  // hold something.
  EXPECT_FALSE(stored(CookiesType::SHUT_SHAKE)) << "untouched boxes write nothing";
  EXPECT_TRUE(game::SoundManager::getInstance().bgOpen());
  EXPECT_FALSE(view->chatMarkBox()->parent()) << "the chat mark has no place on the panel";
}

TEST_F(SystemViewTest, StoredChoicesTickTheBoxesAndTapsAreStoredAtOnce) {
  // The choices are stored before the screen opens, because it sets its boxes from them on
  // opening.
  CookiesManager::getInstance().saveItem(CookiesType::BG_SOUND, platform::Value(false));
  CookiesManager::getInstance().saveItem(CookiesType::FULLSCREEN, platform::Value(true));
  auto view = openScreen();
  EXPECT_TRUE(view->musicBox()->isSelected()) << "ticked means music off";
  EXPECT_FALSE(game::SoundManager::getInstance().bgOpen());
  EXPECT_TRUE(view->fullScreenBox()->isSelected());
  // The shake box stores its tick as it is, so ticking writes true. The effect box below is
  // inverted, so ticking it writes false and turns the effects off.
  tapOn(*view->shakeBox());
  EXPECT_EQ(stored(CookiesType::SHUT_SHAKE), true);
  tapOn(*view->effectBox());
  EXPECT_EQ(stored(CookiesType::EFFECT_SOUND), false);
  EXPECT_FALSE(game::SoundManager::getInstance().effectOpen());
}

TEST_F(SystemViewTest, SpendBoxesAreCumulative) {
  auto view = openScreen();
  auto& one = *view->promptOneBox();
  auto& two = *view->promptTwoBox();
  auto& three = *view->promptThreeBox();
  // Ticking the third box ticks the two below it as well and greys them, since their choice now
  // follows from the higher one.
  tapOn(three);
  EXPECT_TRUE(one.isSelected());
  EXPECT_TRUE(two.isSelected());
  EXPECT_TRUE(view->isGrey(one));
  EXPECT_TRUE(view->isGrey(two));
  EXPECT_EQ(stored(CookiesType::PROMPT_ONE), true);
  EXPECT_EQ(stored(CookiesType::PROMPT_THREE), true);
  EXPECT_TRUE(one.touchable()) << "grey boxes stay touchable";

  tapOn(one);
  EXPECT_TRUE(one.isSelected()) << "unticking a box whose higher neighbour is ticked is undone";

  // Unticking the third leaves the lower two ticked. The second is now the highest tick, so it
  // loses its grey, while the first stays grey beneath it.
  tapOn(three);
  EXPECT_FALSE(three.isSelected());
  EXPECT_TRUE(one.isSelected());
  EXPECT_TRUE(two.isSelected());
  EXPECT_TRUE(view->isGrey(one));
  EXPECT_FALSE(view->isGrey(two));
  EXPECT_EQ(stored(CookiesType::PROMPT_THREE), false);
  // With the first two boxes left ticked, the rule lets 500 through and asks at 501, so the taps
  // have reached the controller too.
  EXPECT_FALSE(SystemCtrl::getInstance().detectionConsumerTips(500));
  EXPECT_TRUE(SystemCtrl::getInstance().detectionConsumerTips(501));
}

TEST_F(SystemViewTest, TheBackButtonReturnsToTheMainScreen) {
  int back = 0;
  game::UiKitHooks::instance().gotoMainScene = [&] { ++back; };
  auto view = openScreen();
  tapOn(*view->backButton());
  EXPECT_EQ(back, 1);
}

#ifdef QUOR_HAVE_PEER
// The chat mark follows the server's flag: opening the screen while bit 2 is set asks the server, over the
// real connection, to keep it; a clear bit sends nothing, and sending changes nothing locally.
TEST_F(SystemViewTest, ThePayFlagCommandGoesToTheServerOnlyWhenItsBitIsSet) {
  peer::GamePeer server;
  auto& conn = game::Connection::getInstance();
  conn.connect("127.0.0.1", server.gamePort());
  ASSERT_TRUE(peer::pumpUntil([&] { return conn.isConnected(); }));
  auto& player = game::PlayerCtrl::getInstance().playerData;

  // Here the bit with value 2 is clear, so opening and removing the screen should send nothing.
  // The later check for exactly one command covers this opening as well.
  player.Player_MiscFlag = 1;
  openScreen()->removeFromParent(true);
  // The additional 8 shows that the bit is tested by itself and not by comparing the whole number.
  player.Player_MiscFlag = 2 | 8;
  auto view = openScreen();
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(game::MsgKey::MsgId_Chat_SendCommand) >= 1; }));
  auto sent = server.received(game::MsgKey::MsgId_Chat_SendCommand);
  ASSERT_EQ(sent.size(), 1u);
  const std::string body(sent[0].body.begin(), sent[0].body.end());
  EXPECT_NE(body.find(":payflag 1"), std::string::npos);
  EXPECT_TRUE(view->chatMarkBox()->isSelected());
  EXPECT_EQ(player.Player_MiscFlag, 2 | 8) << "the client does not act on its own request";
  // The connection is a singleton that outlives this test, while the server is a local object, so
  // the connection is closed before the server goes away.
  conn.close();
}
#endif

}  // namespace
