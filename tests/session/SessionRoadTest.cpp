/*
 * Runs the client's whole session, from the connect state through login to game entry, against
 * scripted GamePeer servers on 127.0.0.1. A test first gives the peers their answers, then enters
 * the connect state, pumps until a condition holds and checks the frames the peer received and the
 * calls the fixture's log recorded. App time moves through advance(), so delays are stepped over
 * explicitly. SetUp points GameConfig, Connection and SessionHooks at the home peer; a test that
 * starts on another peer must redirect both ports before connecting.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SessionFixture.h"
#include "peer/GamePeer.h"
#include "peer/PeerFrames.h"
#include "session/net/GameController.h"
#include "session/net/MsgKey.h"
#include "session/protocal/ProtocalCreateRoleInfo.h"
#include "session/protocal/ProtocalLoginState.h"
#include "session/records/PlayerCtrl.h"
#include "session/state/StateConnectServer.h"
#include "session/state/StateManager.h"
#include "shell/events/EventName.h"
#include "tables/text/KeyWord.h"

namespace game {
namespace {

using peer::Block;
using peer::Body;
using peer::Bytes;
using peer::GamePeer;
using peer::pumpUntil;

constexpr int32_t kWorld = 957;
constexpr int32_t kServerId = 12;

// The login message as the channel adapter of these tests fills it.
Bytes loginBody(int32_t time, int32_t fromWorldId) {
  // Compared byte for byte with a received login, so the fields must keep the argument order of
  // requestLoginServerWithServer in SetUp. The two "robot" entries stand where SetUp passes SOURCE
  // and SID, so a SID of "undefined" is expected to go out as "robot".
  Order o;
  o.writeInt(3);
  o.writeLength("player1", 7);
  o.writeInt(time);
  o.writeLength("hash1", 5);
  o.writeInt(7);
  o.writeLength("robot", 5);
  o.writeLength("robot", 5);
  o.writeInt(time);
  o.writeInt(1);
  o.writeInt(kWorld);
  o.writeInt(fromWorldId);
  o.writeInt(kServerId);
  return o.bytes();
}

Bytes int32Body(int32_t v) { return Body().i32(v).bytes(); }

// A server that answers every login with the road to game entry. A home server asks for the login (state 1)
// after its handshake; a cross server waits for the login that the move sends by itself.
void playGame(GamePeer& server, int32_t seed, std::vector<Bytes> afterLogin, bool asksForLogin = true) {
  if (asksForLogin)
    server.onConnect({peer::handshake(seed, kWorld), peer::switchState(1)});
  else
    server.onConnect({peer::handshake(seed, kWorld)});
  // Message 86 carries the client's time. The answer returns it with a server time 5 behind, where
  // LoadingScreenToGameEntry answers 30 ahead and finds clientServerTimeInterval at 30.
  server.respond(86, [](const GamePeer::Received& r) {
    Order o(r.body);
    int32_t sent = o.readInt();
    return std::vector<Bytes>{peer::timestamp(sent, sent - 5)};
  });
  server.respond(81, [afterLogin](const GamePeer::Received&) { return afterLogin; });
}

// Gives each test a fresh home server and a client configured for it; log, clock, advance() and
// listen() come from the base fixture.
class SessionRoad : public sessiontest::SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    GameConfig::isActived = true;
    GameConfig::ip = "127.0.0.1";
    GameConfig::port = home.gamePort();
    GameConfig::gameConfigWorld = kWorld;
    GameConfig::SID = "undefined";
    Connection::policyPort = home.policyPort();
    auto& h = SessionHooks::instance();
    // App time is read when the login goes out, not when the hook is set. A login sent before any
    // advance() therefore carries 0, which is why some expected bodies are built with time 0.
    h.loginServer = [](int32_t fromWorldId) {
      auto time = static_cast<int32_t>(platform::App::instance().now());
      ProtocalLoginState::getInstance().requestLoginServerWithServer(
          3, "player1", time, "hash1", 7, GameConfig::SOURCE, GameConfig::SID, time, 1, GameConfig::gameConfigWorld,
          fromWorldId, kServerId);
    };
    // Records the world, synchronises the time, then logs in. The peer's script expects message 86
    // before 81, so the two calls must keep this order.
    h.requestLogin = [this](int32_t fromWorldId) {
      log.logins.push_back(fromWorldId);
      ProtocalLoginState::getInstance().synchronizationTimer();
      SessionHooks::instance().loginServer(fromWorldId);
    };
    PlayerCtrl::getInstance();  // start-up makes it, and with it the message connection
  }

  // What the loading screen does once the game data is loaded.
  void connectFromLoadingScreen() {
    // Run by the connect state as its connections open. It must mark the resources as loaded
    // before the server asks for the login, because state 1 sends none while loadResourceOk is
    // false.
    StateConnectServer::ConnectCallback cb = [this] {
      ++callbacks;
      LoadConfig::loadResourceOk = true;
      GameDispatcher::getInstance().dispatch(EventName::RESOURCE_LOADED_FINISHED,
                                             ResourceLoadedParam{std::string("label")});
    };
    StateManager::Instance().GotoState(MsgKey::State_ConnectServer, {cb});
  }
  int32_t state() { return StateManager::Instance().getCurState(); }
  bool inGame() { return state() == MsgKey::State_GameInIt; }
  // In the game on the home server, with `cross` ready to take a move's login; the calls made so far forgotten.
  void inGameBesideCross(GamePeer& cross) {
    // The cross peer gets no request for the login, since the move sends it unasked. Clearing
    // calls alone leaves log.logins intact, so a later list still begins with the 0 of the home
    // login.
    playGame(home, 20, {peer::switchState(6)});
    playGame(cross, 30, {peer::switchState(6)}, false);
    connectFromLoadingScreen();
    ASSERT_TRUE(pumpUntil([&] { return inGame(); }));
    log.calls.clear();
  }
  static Bytes playerBlock(int32_t level) {
    return Block(65).uid(9, 0).u32(2, 5001).str(4, "勇者").i32(9, level).i32(13, 88).bytes();
  }

  GamePeer home;
  int callbacks = 0;
};

TEST_F(SessionRoad, LoadingScreenToGameEntry) {
  auto& level = listen("Player_Level");
  home.onConnect({peer::handshake(1111, kWorld, 100), peer::switchState(1)});
  // Wall time in seconds, as message 86 is expected to carry it. Answering with clock + 30 must
  // leave clientServerTimeInterval at 30. The name hides the fixture's clock inside this test.
  int32_t clock = static_cast<int32_t>(platform::App::instance().wallNow() / 1000);
  home.expect(86, int32Body(clock), {peer::timestamp(clock, clock + 30)});
  // The full block in 181 sets level 9 and the partial block in 188 raises it to 10 before game
  // entry. The listener hears of it once, with 10, after the 300 ms advance at the end of the
  // test.
  home.expect(81, loginBody(0, 0),
              {peer::switchState(5), peer::frame(181, playerBlock(9)),
               peer::frame(188, Body().u32(2).u32(9).u32(0).raw(Block(65).i32(9, 10).bytes())), peer::switchState(6)});
  connectFromLoadingScreen();
  ASSERT_TRUE(pumpUntil([&] { return inGame(); }));

  EXPECT_EQ(home.policyAccepts(), 1);
  EXPECT_EQ(home.policyRequests(), 1);
  EXPECT_EQ(home.gameAccepts(), 1);
  EXPECT_EQ(home.pendingExpectations(), 0u);
  EXPECT_TRUE(home.problems().empty()) << home.problems().front();
  for (const auto& r : home.received()) EXPECT_TRUE(r.checked && r.guardOk) << r.id;
  EXPECT_EQ(callbacks, 2) << "the policy connection and the game connection";
  EXPECT_EQ(GameConfig::worldId, kWorld);
  EXPECT_EQ(GameConfig::clientServerTimeInterval, 30);
  EXPECT_EQ(log.logins, (std::vector<int32_t>{0}));
  EXPECT_EQ(log.calls, (std::vector<std::string>{"gotoMainScene", "guideStart", "removeSubT:loading_spritesheet"}));
  auto& player = PlayerCtrl::getInstance().playerData;
  EXPECT_EQ(player.Player_Level, 10);
  EXPECT_EQ(player.Player_Name, std::optional<std::string>("勇者"));
  EXPECT_EQ(player.Player_Money, 88);

  advance(300);
  ASSERT_EQ(level.size(), 1u);
  EXPECT_EQ(std::any_cast<int32_t>(level[0]), 10);
}

TEST_F(SessionRoad, NewRoleIsCreatedBeforeGameEntry) {
  home.onConnect({peer::handshake(77, kWorld), peer::switchState(1)});
  home.expect(86, std::nullopt, {});
  home.expect(81, std::nullopt, {peer::switchState(2)});
  // Mirrors the arguments of sendCreate below. The length counts UTF-8 bytes, not characters:
  // three characters of three bytes each make 9.
  Order create;
  create.writeByte(3);
  create.writeByte(1);
  create.writeByte(2);
  create.writeLength("新角色", 9);
  create.writeInt(0);
  home.expect(82, create.bytes(), {peer::switchState(5), peer::frame(181, playerBlock(1)), peer::switchState(6)});
  connectFromLoadingScreen();
  ASSERT_TRUE(pumpUntil([&] { return state() == MsgKey::State_CreateRole; }));
  EXPECT_EQ(log.count("openCreateRole"), 1u);
  ProtocalCreateRoleInfo::getInstance().sendCreate(3, 1, 2, "新角色", 0);
  ASSERT_TRUE(pumpUntil([&] { return inGame(); }));
  EXPECT_TRUE(home.problems().empty());
  EXPECT_EQ(PlayerCtrl::getInstance().playerData.Player_Level, 1);
}

TEST_F(SessionRoad, ServerCloseReconnectsAndReturnsWithoutANewMainScreen) {
  playGame(home, 5, {peer::switchState(5), peer::frame(181, playerBlock(3)), peer::switchState(6)});
  connectFromLoadingScreen();
  ASSERT_TRUE(pumpUntil([&] { return inGame(); }));
  home.closeGame();
  // inGame() alone would still be true right after the close, before the client notices it. The
  // second accept and the cleared failure flag show that the reconnect has run to its end.
  ASSERT_TRUE(pumpUntil([&] { return home.gameAccepts() == 2 && inGame() && !GameConfig::isConnFaild; }));
  EXPECT_EQ(home.gameAccepts(), 2);
  EXPECT_EQ(home.policyRequests(), 2);
  EXPECT_EQ(log.count("gotoMainScene"), 1u) << "a return after a reconnect opens no main screen";
  EXPECT_EQ(log.logins, (std::vector<int32_t>{0, 0}));
  EXPECT_TRUE(log.alerts.empty());
  EXPECT_TRUE(home.problems().empty());
  EXPECT_EQ(callbacks, 2) << "the retry entered the connect state without the loading screen's callback";
}

TEST_F(SessionRoad, PolicyServiceThatWaitsToBeAskedDoesNotStallAReconnect) {
  GamePeer quiet(GamePeer::Options{false});
  GameConfig::port = quiet.gamePort();
  Connection::policyPort = quiet.policyPort();
  playGame(quiet, 6, {peer::switchState(6)});
  connectFromLoadingScreen();
  ASSERT_TRUE(pumpUntil([&] { return inGame(); }));
  quiet.closeGame();
  ASSERT_TRUE(pumpUntil([&] { return quiet.gameAccepts() == 2 && inGame(); }));
  EXPECT_EQ(quiet.policyRequests(), 2);
}

TEST_F(SessionRoad, EveryThirdFailureAsksAndItsOkRetries) {
  int deadPolicy, deadGame;
  {
    // Lives just long enough to hand out two port numbers. Once it is destroyed nothing listens
    // there, so connecting fails.
    GamePeer gone;
    deadPolicy = gone.policyPort();
    deadGame = gone.gamePort();
  }
  Connection::policyPort = deadPolicy;
  GameConfig::port = deadGame;
  StateManager::Instance().GotoState(MsgKey::State_ConnectServer);
  ASSERT_TRUE(pumpUntil([&] { return !log.alerts.empty(); }));
  advance(100);
  ASSERT_EQ(log.alerts.size(), 1u) << "the dialog waits for the player";
  EXPECT_EQ(log.alerts[0].text, lan(451));
  EXPECT_EQ(log.alerts[0].type, -1);

  playGame(home, 8, {peer::switchState(6)});
  Connection::policyPort = home.policyPort();
  GameConfig::port = home.gamePort();
  // The connect state was entered without a callback, so nothing else marks the resources as
  // loaded, and state 1 would hold the login back.
  LoadConfig::loadResourceOk = true;
  log.alerts[0].okFunction();
  ASSERT_TRUE(pumpUntil([&] { return inGame(); }));
  EXPECT_EQ(log.count("gotoMainScene"), 0u) << "the failures mark the entry as a return";
}

TEST_F(SessionRoad, ServerRequestsAreAnswered) {
  playGame(home, 10, {peer::switchState(5), peer::switchState(6)});
  connectFromLoadingScreen();
  ASSERT_TRUE(pumpUntil([&] { return inGame(); }));
  // Both requests leave in one send. Message 4 is answered by 5 with the same body, and 117 by 501
  // with an empty one.
  home.send(peer::concat({peer::frame(4, int32Body(99)), peer::frame(117, {})}));
  ASSERT_TRUE(pumpUntil([&] { return home.count(5) == 1 && home.count(501) == 1; }));
  EXPECT_EQ(home.received(5)[0].body, int32Body(99));
  EXPECT_TRUE(home.received(501)[0].body.empty());
  // State 5 in the login's answers is needed here: it starts the 300000 ms period, after which the
  // client sends 191 by itself.
  advance(300000, 1000);
  ASSERT_TRUE(pumpUntil([&] { return home.count(191) == 1; }));
  EXPECT_TRUE(home.received(191)[0].body.empty());
  EXPECT_TRUE(home.problems().empty());
}

TEST_F(SessionRoad, CrossServerMoveAndReturn) {
  GamePeer cross;
  inGameBesideCross(cross);

  home.send(peer::changeToCross("127.0.0.1", cross.gamePort(), kWorld, ProtocalLoginState::BURNBOSS_ACTIVITY));
  ASSERT_TRUE(pumpUntil([&] { return log.count("guideStart") == 1; }));
  ASSERT_EQ(cross.count(81), 1u);
  // The move's login names the home world as its origin, where a login at home passes 0. Its time
  // is 0 because the clock has not advanced yet.
  EXPECT_EQ(cross.received(81)[0].body, loginBody(0, kWorld));
  EXPECT_EQ(cross.policyAccepts(), 0) << "a move goes to the game port directly";
  EXPECT_EQ(ProtocalLoginState::getInstance().fromWorldId(), kWorld);
  EXPECT_FALSE(ProtocalLoginState::getInstance().moveListening());
  advance(1000);
  ASSERT_TRUE(pumpUntil([&] { return cross.count(810) == 1; }));
  EXPECT_EQ(cross.received(810)[0].body, (Bytes{1}));
  EXPECT_EQ(log.count("BurnBossCtrl"), 1u);
  EXPECT_EQ(log.count("gotoMainScene"), 0u) << "no main screen on a cross server";
  EXPECT_EQ(log.count("guideStart"), 1u);

  size_t delivered = log.waitIndicator.size();    // every delivered message hides the indicator
  home.onConnect({peer::handshake(21, kWorld)});  // the returning client logs in by itself
  cross.send(peer::changeBack());
  ASSERT_TRUE(pumpUntil([&] { return log.waitIndicator.size() > delivered; }));
  advance(300);
  EXPECT_FALSE(Connection::getInstance().isConnected());
  // With the 300 ms above this makes 2500 ms for the way home. The expected login time is read
  // after this last step because the body carries the app time of sending.
  advance(2200);
  auto loginTime = static_cast<int32_t>(clock->appMs());
  ASSERT_TRUE(pumpUntil([&] { return home.count(81) == 2 && log.count("gotoMainScene") == 1; }));
  EXPECT_EQ(home.received(81)[1].body, loginBody(loginTime, 0));
  EXPECT_EQ(home.policyAccepts(), 1);
  EXPECT_EQ(ProtocalLoginState::getInstance().fromWorldId(), 0);
  EXPECT_EQ(log.count("gotoMainScene"), 1u);
  EXPECT_EQ(log.logins, (std::vector<int32_t>{0, kWorld, 0}));
  EXPECT_TRUE(home.problems().empty());
  EXPECT_TRUE(cross.problems().empty());
  // Only the move's own login could go out before the cross server's handshake was read.
  auto onCross = cross.received();
  // Frames 0 and 1 are the time synchronisation and the login, sent together by requestLogin, so
  // the loop starts at 2. At least three are required, or it would check nothing.
  ASSERT_GE(onCross.size(), 3u);
  for (size_t i = 2; i < onCross.size(); ++i) EXPECT_TRUE(onCross[i].checked) << onCross[i].id;
}

TEST_F(SessionRoad, FailedMoveLeavesNoListenersAndGoesHome) {
  int dead;
  {
    GamePeer gone;
    dead = gone.gamePort();
  }
  playGame(home, 40, {peer::switchState(6)});
  connectFromLoadingScreen();
  ASSERT_TRUE(pumpUntil([&] { return inGame(); }));
  home.send(peer::changeToCross("127.0.0.1", dead, kWorld, ProtocalLoginState::CAMPWAR_ACTIVITY));
  // The connect state's silent retry goes home and logs in as at home.
  ASSERT_TRUE(pumpUntil([&] { return home.count(81) == 2 && inGame() && !GameConfig::isConnFaild; }));
  EXPECT_NE(std::find_if(log.debugLines.begin(), log.debugLines.end(),
                         [](const std::string& l) { return l.rfind("conn login server err:", 0) == 0; }),
            log.debugLines.end());
  EXPECT_FALSE(ProtocalLoginState::getInstance().moveListening());
  EXPECT_EQ(ProtocalLoginState::getInstance().fromWorldId(), 0);
  EXPECT_EQ(log.logins, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(log.count("CampWarCtrl"), 0u);
  EXPECT_TRUE(log.alerts.empty());
}

TEST_F(SessionRoad, CampWarMoveOpensTheCampWarAndEntersThroughTheHook) {
  GamePeer cross;
  inGameBesideCross(cross);
  std::vector<int32_t> entered;
  // Records the type instead of entering. The delay is tested from both sides: nothing when
  // CampWarCtrl opens, one call with 1 after 1000 ms.
  SessionHooks::instance().campWarPlayerEnter = [&](int32_t type) { entered.push_back(type); };

  home.send(peer::changeToCross("127.0.0.1", cross.gamePort(), kWorld, ProtocalLoginState::CAMPWAR_ACTIVITY));
  ASSERT_TRUE(pumpUntil([&] { return log.count("CampWarCtrl") == 1; }));
  EXPECT_TRUE(entered.empty()) << "the entering waits a second after the move's login";
  advance(1000);
  EXPECT_EQ(entered, (std::vector<int32_t>{1}));
}

TEST_F(SessionRoad, QualifyingMoveOpensTheQualifyingASecondAfterTheLogin) {
  GamePeer cross;
  inGameBesideCross(cross);

  home.send(peer::changeToCross("127.0.0.1", cross.gamePort(), kWorld, ProtocalLoginState::QUALIFY_ACTIVITY));
  ASSERT_TRUE(pumpUntil([&] { return cross.count(81) == 1; }));
  // 900 ms stay short of the one-second delay, and 200 more reach 1100, past it.
  advance(900);
  EXPECT_EQ(log.count("QualifyCtrl"), 0u) << "the entry waits a second after the move's login";
  advance(200);
  EXPECT_EQ(log.count("QualifyCtrl"), 1u);
  EXPECT_EQ(log.count("gotoMainScene"), 0u);
}

}  // namespace
}  // namespace game
