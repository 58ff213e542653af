/*
 * Plays the client's session code against a dev server in the same process, from sign-in through
 * connection and login to role creation and game entry. The tests compare both ends: the client's
 * recorded calls, alerts, state and player record against the server's counters, accounts and log
 * lines. Answers arrive while a test pumps, so each step waits on a condition that shows the
 * exchange is over before reading the results. The later tests send refused names, a login hash no
 * check gave and broken frames down the same road.
 */
#include <gtest/gtest.h>

#include "DevServerFixture.h"
#include "devserver/GameSession.h"
#include "session/protocal/ProtocalLoginState.h"

namespace devservertest {
namespace {

using devserver::GameSession;
using game::MsgKey;

using DevServerRoad = DevServerFixture;

TEST_F(DevServerRoad, NewAccountCreatesItsRoleAndEntersTheGame) {
  reachRoleCreation("walker");
  create("远行者");
  ASSERT_TRUE(pumpUntil([&] { return inGame(); }));

  // The whole list is compared, so an extra call, a missing one or a changed order fails as well.
  EXPECT_EQ(calls, (std::vector<std::string>{"openCreateRole", "gotoMainScene", "guideStart",
                                             "removeSubT:loading_spritesheet"}));
  EXPECT_TRUE(alerts.empty()) << alerts.front();
  auto& p = player();
  EXPECT_EQ(p.Player_Name, std::optional<std::string>("远行者"));
  EXPECT_EQ(p.Player_Level, 1);
  EXPECT_GE(p.Player_ActorId, devserver::Accounts::kFirstActorId);
  EXPECT_EQ(p.Player_UserId, std::stoi(sdk->userID()));
  EXPECT_EQ(p.Player_Stamina, server->pack().stamina);
  EXPECT_GT(p.Player_LastLogin, 0) << "the entity update after the player's creation";
  EXPECT_EQ(game::GameConfig::worldId, server->pack().worldId);

  auto stats = server->gameStats();
  EXPECT_EQ(stats.policyAccepts, 1);
  EXPECT_EQ(stats.policyRequests, 1);
  EXPECT_EQ(stats.gameAccepts, 1);
  EXPECT_EQ(stats.guardErrors, 0) << "every frame carried the guard value the handshake seeded";
  EXPECT_EQ(stats.framesIn, 3) << "time sync, login, role creation";
  auto role = server->accounts().role(sdk->userID());
  ASSERT_TRUE(role);
  EXPECT_EQ(role->actorId, p.Player_ActorId);
  // The expected number comes from the pack tables: one card for each tutorial entry plus
  // kFodderEach copies of each fodder entry.
  EXPECT_EQ(role->cards.size(), std::size(devserver::PackData::kTutorialCards) +
                                    devserver::PackData::kFodderEach * std::size(devserver::PackData::kFodderCards))
      << "the tutorial's cards and the fodder";
}

// --guide-progress: new roles start with that progress; a saved text comes back in the player update.
TEST_F(DevServerRoad, NewRolesStartWithTheGivenTutorialProgressAndKeepWhatIsSaved) {
  // Must come before create(), since only roles made afterwards take this progress.
  server->accounts().setNewRoleGuide("allDone");
  reachRoleCreation("skipper");
  create("跳过的人");
  ASSERT_TRUE(pumpUntil([&] { return inGame(); }));
  EXPECT_EQ(player().Player_Guide, std::optional<std::string>("allDone"));

  game::Order body;
  body.writeLength("1,2,");
  game::Connection::getInstance().sendOrder(MsgKey::MsgId_Entity_SetGuide, body);
  // The client's player changes only when the server's update comes back, so the log line and the
  // stored role can be read next without another wait.
  ASSERT_TRUE(pumpUntil([&] { return player().Player_Guide == std::optional<std::string>("1,2,"); }));
  EXPECT_TRUE(serverLines.contains("stored: \"1,2,\""));
  EXPECT_EQ(server->accounts().role(sdk->userID())->guide, "1,2,");
}

TEST_F(DevServerRoad, ExistingAccountGoesStraightToGameEntry) {
  reachRoleCreation("returner");
  create("归来者");
  ASSERT_TRUE(pumpUntil([&] { return inGame(); }));
  int32_t actor = player().Player_ActorId;

  launchClient();
  // The last argument false signs in without registering, so no reg_back event comes first. The
  // password has to match the one the account was registered with.
  ASSERT_TRUE(signIn("returner", "secret-returner", false)) << ::testing::PrintToString(sdkEvents);
  EXPECT_EQ(sdkEvents, (std::vector<std::string>{"logined:true", "authed"}));
  connect();
  ASSERT_TRUE(pumpUntil([&] { return inGame(); }));
  EXPECT_EQ(count("openCreateRole"), 0u);
  // One entry, although this account has now entered twice: the recorded calls start afresh with
  // the new client, while the server's counters below span both launches.
  EXPECT_EQ(count("gotoMainScene"), 1u);
  EXPECT_EQ(player().Player_ActorId, actor);
  EXPECT_EQ(player().Player_Name, std::optional<std::string>("归来者"));
  EXPECT_EQ(server->accounts().roleCount(), 1u);
  EXPECT_EQ(server->gameStats().gameAccepts, 2);
  EXPECT_EQ(server->gameStats().guardErrors, 0);
}

TEST_F(DevServerRoad, RefusedNamesAreShownAndTheRoleScreenStays) {
  // A role stored directly in the accounts makes the name taken without a second client. It also
  // accounts for one of the two roles counted at the end.
  devserver::Role first;
  first.user = "someone-else";
  first.name = "先到者";
  ASSERT_TRUE(server->accounts().createRole(first, {}).role);
  reachRoleCreation("latecomer");

  struct Case {
    const char* name;
    const char* text;
  };
  const Case refused[] = {
      {"先到者", GameSession::kNameTaken},
      {"管理员小明", GameSession::kNameFiltered},
      {"GmTester", GameSession::kNameFiltered},
      {"名字实在是太长了啊", GameSession::kNameLong},
  };
  for (const auto& c : refused) {
    // Without this the wait below would end at once on the alert of the previous name.
    alerts.clear();
    create(c.name);
    ASSERT_TRUE(pumpUntil([&] { return !alerts.empty(); })) << c.name;
    EXPECT_EQ(alerts, (std::vector<std::string>{c.text})) << c.name;
    EXPECT_EQ(state(), MsgKey::State_CreateRole) << c.name;
  }
  // A good name on the same connection shows that four refusals neither ended the session nor
  // stored a role.
  create("后来者");
  ASSERT_TRUE(pumpUntil([&] { return inGame(); }));
  EXPECT_EQ(player().Player_Name, std::optional<std::string>("后来者"));
  EXPECT_EQ(server->accounts().roleCount(), 2u);
}

TEST_F(DevServerRoad, LoginWithoutAMatchingTokenCheckIsRefused) {
  ASSERT_TRUE(signIn("forger", "pw", true));
  // The adapter's identity with a hash that no token check gave.
  game::SessionHooks::instance().requestLogin = [this](int32_t fromWorldId) {
    game::ProtocalLoginState::getInstance().synchronizationTimer();
    game::ProtocalLoginState::getInstance().requestLoginServerWithServer(
        3, sdk->userID(), 0, "0123456789abcdef0123456789abcdef", sdk->pid(), "robot", "robot", 0, 1,
        game::GameConfig::gameConfigWorld, fromWorldId, 1);
  };
  connect();
  ASSERT_TRUE(pumpUntil([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts, (std::vector<std::string>{GameSession::kBadLogin}));
  EXPECT_EQ(state(), MsgKey::State_Login);
  EXPECT_EQ(server->accounts().roleCount(), 0u);
  EXPECT_TRUE(serverLines.contains("refused"));
}

TEST_F(DevServerRoad, ServerChecksGuardValuesAndFraming) {
  reachRoleCreation("tester");
  // A skipped draw puts the next frame one value off.
  game::Connection::getInstance().random().rand();
  // The accept count of 2 expected further down leaves room for one reconnect, that of the short
  // frame, so this wrong guard value must be counted and logged without closing the connection.
  game::CreateRoleCtrl::getInstance().checkInviteId(devserver::Accounts::kFirstActorId);
  ASSERT_TRUE(pumpUntil([&] { return server->gameStats().guardErrors == 1; }));
  EXPECT_TRUE(serverLines.contains("carries guard"));

  // A frame too short to hold its guard value and id cannot be read: the server closes the connection,
  // and the client's silent retry comes back through the policy port.
  platform::ByteArray bad(std::vector<uint8_t>{0x02, 0x00, 0x00, 0x00});
  game::Connection::getInstance().sendByteArray(bad);
  // The second openCreateRole shows that the retry logged in again, and the account still had no
  // role.
  ASSERT_TRUE(pumpUntil([&] { return server->gameStats().gameAccepts == 2 && count("openCreateRole") == 2; }));
  EXPECT_EQ(server->gameStats().badFrames, 1);
  EXPECT_TRUE(serverLines.contains("frame length 2"));
}

}  // namespace
}  // namespace devservertest
