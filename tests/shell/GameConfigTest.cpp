/*
 * Checks the static game configuration: recognising the internal network, choosing the server
 * list, taking the saved account name and building resource paths. The tests write GameConfig's
 * static fields directly and then call the functions that read them, so those fields are state
 * shared between tests. The fixture therefore resets them both before and after a test.
 */
#include <gtest/gtest.h>

#include "shell/ShellHooks.h"
#include "shell/config/GameConfig.h"
#include "shell/config/UrlManager.h"
#include "support/AppFixture.h"

namespace {

using game::GameConfig;

class GameConfigTest : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    GameConfig::resetToDefaults();
  }
  void TearDown() override {
    // The fields outlive the fixture object, so a leftover such as isWindow = true would otherwise
    // reach tests of other fixtures in the same process.
    GameConfig::resetToDefaults();
    AppFixture::TearDown();
  }
};

TEST_F(GameConfigTest, IsInNetSelectsTheInternalNetworkOnly) {
  struct Case {
    const char* ip;
    bool windows;
    bool expected;
  };
  const Case cases[] = {
      {"172.16.0.1", false, true},   {"172.16.255.7", false, true},
      {"172.160.1.1", false, false}, {"172.161.0.1", false, false},
      {"172.17.0.1", false, false},  {"172.16", false, false},
      {"10.0.0.1", false, false},    {"", false, false},
      {"1172.16.0.1", false, false}, {"example.org", false, false},
      {"8.8.8.8", true, true},       {"", true, true},
  };
  for (const auto& c : cases) {
    GameConfig::ip = c.ip;
    GameConfig::isWindow = c.windows;
    EXPECT_EQ(GameConfig::isInNet(), c.expected) << c.ip << " windows=" << c.windows;
  }
}

TEST_F(GameConfigTest, ServerListChoice) {
  GameConfig::serverListData = platform::codec::Json::parse(R"([{"id":3,"name":"s","port":"8084"}])");
  EXPECT_EQ(GameConfig::getServerlistData(), GameConfig::serverListData);

  // serverListData still holds its single entry here, so getting three entries shows that the flag
  // overrides the loaded list.
  GameConfig::isWindow = true;
  auto desktop = GameConfig::getServerlistData();
  ASSERT_EQ(desktop.size(), 3u);
  EXPECT_EQ(desktop[0]["name"], "内网");
  EXPECT_EQ(desktop[0]["worldid"], "957");
  EXPECT_EQ(desktop[1]["is_new"], false);
  EXPECT_EQ(desktop[2]["port"], "8081");
  EXPECT_EQ(desktop[2]["maintain_begin"], "");

  // A review build started on a Windows desktop gets the review list.
  GameConfig::isBanShu = true;
  auto review = GameConfig::getServerlistData();
  ASSERT_EQ(review.size(), 1u);
  EXPECT_EQ(review[0]["id"], 1);
  EXPECT_EQ(review[0]["name"], "版署测试");
  EXPECT_EQ(review[0]["port"], "9621");
  EXPECT_EQ(review[0]["worldid"], "3");
  EXPECT_EQ(review[0]["is_new"], true);
}

TEST_F(GameConfigTest, SetConfigDataTakesTheSavedAccount) {
  // A name is set first so that the empty result proves it was overwritten, not merely left unset.
  GameConfig::name = "channel-user";
  GameConfig::setConfigData("ignored");
  EXPECT_EQ(GameConfig::name, "");  // no saved login (hook not filled)

  game::ShellHooks::instance().savedLoginName = [] { return std::optional<std::string>("alice"); };
  GameConfig::setConfigData("");
  EXPECT_EQ(GameConfig::name, "alice");
  // A hook that returns no value counts like a missing hook: the earlier "alice" is cleared, and
  // the argument "bob" is not used instead.
  game::ShellHooks::instance().savedLoginName = [] { return std::optional<std::string>(); };
  GameConfig::setConfigData("bob");
  EXPECT_EQ(GameConfig::name, "");
}

TEST_F(GameConfigTest, InitialValuesAndPaths) {
  EXPECT_EQ(GameConfig::version, "1.1.0702");
  EXPECT_EQ(GameConfig::needver, 101);
  EXPECT_EQ(GameConfig::SOURCE, "robot");
  EXPECT_EQ(GameConfig::PID, 1);
  EXPECT_TRUE(GameConfig::lowestVersion);
  EXPECT_FALSE(GameConfig::preScreen.has_value());
  EXPECT_EQ(game::rURL("Res/Mixed/Case.PNG"), "Res/Mixed/Case.PNG");
  EXPECT_EQ(game::UrlManager::getMapUrl("12", "3"), "textures/1x/game/map/12/3.jpg");
  EXPECT_EQ(game::UrlManager::getBigGodAvatarUrl("7"), "textures/1x/game/goddnesssys/god_7_di.png");
  // Sound paths carry the leading "res/", while the picture paths above start at "textures/".
  EXPECT_EQ(game::UrlManager::getUISoundUrl("fight"), "res/sound/interface/fight.mp3");
  EXPECT_EQ(game::UrlManager::getSkillSoundUrl("hit"), "res/sound/skill/hit.mp3");
}

}  // namespace
