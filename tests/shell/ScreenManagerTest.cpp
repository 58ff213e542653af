/*
 * Checks how ScreenManager moves between screens: the way back after a battle, the table of screen
 * ids and the entry into the main scene. Controllers and hooks are replaced by recorders that
 * append a short text to calls, so a test compares that list with the expected order. Screens go
 * to a bare GameNavigator held in Global::navigator. ScreenManager remembers what was shown
 * before, so fresh() has to run whenever a case must start without a past.
 */
#include <gtest/gtest.h>

#include <set>

#include "ShellFixture.h"
#include "platform/media/Audio.h"
#include "shell/ShellHooks.h"
#include "shell/events/GameDispatcher.h"
#include "shell/root/GameNavigator.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/PlaceholderModuleView.h"
#include "shell/screens/PlaceholderScreen.h"
#include "shell/screens/ScreenManager.h"
#include "shell/startup/Global.h"

namespace {

using game::ScreenManager;
using S = game::ScreenManager;

// A navigator of its own (no stage) and feature hooks that write down what they were asked.
class ScreenManagerTest : public shelltest::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    platform::media::AudioEngine::setForceSilent(true);
    fresh();
  }
  void TearDown() override {
    game::Global::navigator.reset();
    ShellFixture::TearDown();
    platform::media::AudioEngine::setForceSilent(false);
  }
  // The old navigator goes before restart(), and the new one, the hooks and the controllers are
  // set after it, so that restart() cannot wipe them. The battle test calls this again for each of
  // its cases.
  void fresh() {
    game::Global::navigator.reset();
    restart();
    game::Global::navigator = std::make_shared<game::GameNavigator>();
    calls.clear();
    auto& h = game::ShellHooks::instance();
    auto note = [this](std::string s) { return [this, s] { calls.push_back(s); }; };
    auto ctrl = [this](const char* name, std::string s) {
      game::CtrlRegistry::add(name, [this, s](const std::any& d) {
        // The pointer form of any_cast gives null for another type or an empty value instead of
        // throwing. A controller opened with tab 2 is noted as "barrier:2", one opened without a
        // number as plain "tower".
        const auto* tab = std::any_cast<int32_t>(&d);
        calls.push_back(tab ? s + ":" + std::to_string(*tab) : s);
      });
    };
    ctrl("TowerMoveCtrl", "tower");
    ctrl("BurnBossCtrl", "burnboss");
    ctrl("FullWarCtrl", "fullwar");
    ctrl("QualifyCtrl", "qualify");
    ctrl("WorldBossCtrl", "worldboss");
    ctrl("CampWarCtrl", "campwar");
    ctrl("BarrierCtrl", "barrier");
    ctrl("ArenaCtrl", "arena");
    ctrl("MainUICtrl", "main");
    h.clearAssistFriend = note("assist");
    h.qualifyOutProtocol = note("qualify-out");
    // The two numbers differ, so "barrier:2" and "arena:3" also show that each feature asks its
    // own hook.
    h.fuBenTabIndex = [] { return 2; };
    h.arenaType = [] { return 3; };
  }
  std::vector<std::string> calls;
};

TEST_F(ScreenManagerTest, AfterABattleTheFeatureItStartedFromReopens) {
  // The ids are shown in order, then gotoPreScreen() is called once; expected holds the recorded
  // calls, order included. In the row with two battles, neither battle nor report replaces the
  // arena as the remembered screen, so it still ends in "arena:3".
  struct Case {
    std::vector<const char*> shown;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{S::TOWER_MOVE, S::SCREEN_BATTLE_TOWER, S::SCREEN_BATTLE_REPORT}, {"tower"}},
      {{S::CARDLAYOUT_SCREEN, S::SCREEN_BATTLE_BARRIER, S::SCREEN_BATTLE_REPORT}, {"barrier:2", "assist"}},
      {{S::BURNBOSS_SCREEN, S::SCREEN_BATTLE_BURNBOSS}, {"burnboss"}},
      {{S::FULL_WAR_SCREEN, S::SCREEN_BATTLE_WAR, S::SCREEN_BATTLE_REPORT}, {"fullwar"}},
      {{S::QUALIFY_SCREEN, S::SCREEN_BATTLE_QUALIFY}, {"qualify"}},
      {{S::AREAN_SCREEN, S::SCREEN_BATTLE_PVP, S::SCREEN_BATTLE_REPORT}, {"arena:3"}},
      {{S::WORLDBOSS, S::SCREEN_BATTLE_WORLDBOSS}, {"worldboss"}},
      {{S::CAMP_WAR_SCREEN, S::SCREEN_BATTLE_WAR}, {"campwar"}},
      // Two battles with their results between them keep the feature the first one started from.
      {{S::AREAN_SCREEN, S::SCREEN_BATTLE_PVP, S::SCREEN_BATTLE_REPORT, S::SCREEN_BATTLE_LOOKARENA,
        S::SCREEN_BATTLE_REPORT},
       {"arena:3"}},
      // The id shown again becomes the remembered one.
      {{S::SHOP_SCREEN, S::WORLDBOSS, S::WORLDBOSS, S::SCREEN_BATTLE_WORLDBOSS}, {"worldboss"}},
      // Nothing shown since start-up, and a feature without a row: the main screen.
      {{}, {"main"}},
      {{S::SHOP_SCREEN, S::SCREEN_BATTLE_PVP, S::SCREEN_BATTLE_REPORT}, {"main"}},
  };
  for (const auto& c : cases) {
    fresh();
    std::string trail;
    for (const char* id : c.shown) {
      ScreenManager::getInstance().gotoScene(id);
      trail += std::string(id) + " ";
    }
    SCOPED_TRACE(trail);
    // Drops anything noted while the screens were shown, so that only the way back is compared.
    calls.clear();
    ScreenManager::getInstance().gotoPreScreen();
    EXPECT_EQ(calls, c.expected);
  }
}

TEST_F(ScreenManagerTest, TableRegistersEveryIdWithAPlaceholderOfItsKind) {
  auto& sm = ScreenManager::getInstance();
  const auto& table = ScreenManager::table();
  ASSERT_EQ(table.size(), 68u);
  std::set<std::string> ids;
  // A set drops duplicates, so 68 ids from 68 rows means that no id is used twice.
  for (const auto& e : table) ids.insert(e.id);
  EXPECT_EQ(ids.size(), 68u);
  EXPECT_TRUE(ids.count("test_tool"));
  // An id in this list that the table lacks would never match a screen.
  for (const char* id : ScreenManager::UN_EFFFECT_SCREEN_ARR) EXPECT_TRUE(ids.count(id)) << id;
  for (const auto& e : table) {
    if (std::string(e.id).find("SCREEN_BATTLE") != std::string::npos) {
      EXPECT_EQ(e.kind, game::ScreenKind::Module) << e.id;
    }
  }

  auto login = sm.gotoScene(S::LOGIN_SCREEN);
  EXPECT_TRUE(std::dynamic_pointer_cast<game::PlaceholderScreen>(login));
  EXPECT_EQ(game::Global::navigator->activeScreenID(), "LOGIN_SCREEN");
  auto shop = sm.gotoScene(S::SHOP_SCREEN);
  auto view = std::dynamic_pointer_cast<game::PlaceholderModuleView>(shop);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->standsFor(), "SHOP_SCREEN");
  EXPECT_TRUE(sm.isScreen(S::SHOP_SCREEN));
  EXPECT_FALSE(sm.isMainScene());
  // Showing the same id keeps the screen; an id outside the table keeps it too.
  EXPECT_EQ(sm.gotoScene(S::SHOP_SCREEN), shop);
  EXPECT_EQ(sm.gotoScene("NO_SUCH_SCREEN"), shop);

  // A feature's own screen replaces the placeholder, also after the manager is built.
  auto own = std::make_shared<platform::Screen>();
  // Registering under an id that the table already has overrides its placeholder.
  ScreenManager::registerScreen(S::MAINUI_SCREEN, [own] { return own; });
  EXPECT_EQ(sm.gotoScene(S::MAINUI_SCREEN), own);
  EXPECT_TRUE(sm.isScreen(S::MAINUI_SCREEN));
  // The id alone does not make it the main scene: a plain Screen under MAINUI_SCREEN does not
  // count.
  EXPECT_FALSE(sm.isMainScene());
}

TEST_F(ScreenManagerTest, MainSceneAlwaysAnnouncesTheEntry) {
  int entries = 0;
  // The listener uses entries by reference and the dispatcher outlives this test body, so it is
  // taken off again at the end. The event carries no data; the argument of gotoMainScene() goes to
  // the controller only.
  platform::Listener heard([&](platform::Event& e) {
    ++entries;
    EXPECT_FALSE(e.data().has_value());
  });
  game::GameDispatcher::getInstance().addEventListener("into_main_scene", heard);
  auto& h = game::ShellHooks::instance();
  std::any given;
  // Takes the place of the recorder from fresh() under the same name, so one entry adds one
  // "main", and it also keeps the argument it was given.
  game::CtrlRegistry::add("MainUICtrl", [&](const std::any& d) {
    calls.push_back("main");
    given = d;
  });
  ScreenManager::getInstance().gotoMainScene(std::string("fromShopBack"));
  EXPECT_EQ(calls, (std::vector<std::string>{"main"}));
  ASSERT_TRUE(std::any_cast<std::string>(&given));
  EXPECT_EQ(entries, 1);

  // On a cross-server world the qualifying is left first.
  h.fromWorldId = [] { return 957; };
  calls.clear();
  ScreenManager::getInstance().gotoMainScene();
  EXPECT_EQ(calls, (std::vector<std::string>{"qualify-out", "main"}));

  // Through the stand-in: the main screen opened last is not opened again, and the entry is still announced.
  game::CtrlRegistry::remove("MainUICtrl");
  h.fromWorldId = nullptr;
  game::GameConfig::preScreen = S::MAINUI_SCREEN;
  ScreenManager::getInstance().gotoMainScene();
  EXPECT_EQ(entries, 3);
  EXPECT_NE(game::Global::navigator->activeScreenID(), "MAINUI_SCREEN");
  game::GameDispatcher::getInstance().removeEventListener("into_main_scene", heard);
}

}  // namespace
