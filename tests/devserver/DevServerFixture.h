#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DevPack.h"
#include "devserver/DevServer.h"
#include "devserver/GameSession.h"
#include "devserver/PackData.h"
#include "login/LoginHooks.h"
#include "login/LoginSettings.h"
#include "login/LoginWiring.h"
#include "login/createrole/CreateRoleCtrl.h"
#include "login/loginsdk/KarvexSDK.h"
#include "login/loginsdk/LoginSDKCtrl.h"
#include "login/loginsdk/LoginSDKEvent.h"
#include "login/serverlist/LoginDataManager.h"
#include "login/utils/NativeUtils.h"
#include "peer/PeerFrames.h"
#include "platform/codec/Hash.h"
#include "platform/ext/ScriptedExtension.h"
#include "platform/io/Files.h"
#include "session/SessionHooks.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/records/PlayerCtrl.h"
#include "session/state/StateConnectServer.h"
#include "session/state/StateManager.h"
#include "shell/config/GameConfig.h"
#include "shell/config/LoadConfig.h"
#include "shell/events/EventName.h"
#include "shell/events/GameDispatcher.h"
#include "support/AppFixture.h"
#include "support/Paths.h"

namespace devservertest {

// The dev pack as quor_devpack writes its server files and table archive, once for the whole run.
// Every test reads it; it goes with the process.
inline const std::filesystem::path& packDir() {
  struct Pack {
    testsupport::TempDir dir;
    Pack() {
      EXPECT_TRUE(devpack::writeTables(dir.path()));
      EXPECT_TRUE(devpack::writeServerFiles(dir.path()));
    }
  };
  static Pack pack;
  return pack.dir.path();
}

// The body of the login message (81) by the review build's direct-login hash of the account id.
inline peer::Bytes directLoginBody(const devserver::PackData& pack, const std::string& user) {
  auto text = [](peer::Body& b, const std::string& s) -> peer::Body& {
    return b.i16(static_cast<int32_t>(s.size()) + 1).raw(peer::Bytes(s.begin(), s.end())).i8(0);
  };
  peer::Body b;
  b.i32(0);
  text(b, user).i32(0);
  text(b, platform::codec::md5Hex(std::to_string(pack.pid) + "_" + user + pack.directLoginSuffix)).i32(pack.pid);
  text(b, "");
  text(b, "").i32(0).i32(0).i32(pack.worldId).i32(0).i32(1);
  return b.bytes();
}

// Lines the servers wrote, from any of their threads.
struct ServerLines {
  std::mutex mutex;
  std::vector<std::string> lines;
  void add(const std::string& l) {
    std::lock_guard<std::mutex> lock(mutex);
    lines.push_back(l);
  }
  bool contains(const std::string& needle) {
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto& l : lines)
      if (l.find(needle) != std::string::npos) return true;
    return false;
  }
};

// The dev servers in-process on free ports, and a clean client process pointed at them: the real login
// adapter, session state machine and connection, with the screens' calls recorded.
class DevServerFixture : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    devserver::DevServer::Options o;
    o.pack = packDir();
    o.webPort = o.gamePort = o.policyPort = 0;
    o.sink = [this](const std::string& l) { serverLines.add(l); };
    configure(o);
    server = std::make_unique<devserver::DevServer>(o);
    std::string error;
    ASSERT_TRUE(server->start(&error)) << error;
    launchClient();
  }

  // A suite's own server options, before the servers start.
  virtual void configure(devserver::DevServer::Options& options) { (void)options; }

  void TearDown() override {
    sdk.reset();
    server->stop();
    AppFixture::TearDown();
    resetStatics();
  }

  static void resetStatics() {
    game::GameConfig::resetToDefaults();
    game::LoginSettings::resetToDefaults();
    game::LoadConfig::loadResourceOk = false;
    game::Connection::policyPort = 843;
  }

  // A new launch of the client on the same folders; the servers keep running.
  void launchClient() {
    sdk.reset();
    platform::resetSingletonsForTests();
    clock = &platform::App::instance().useManualClock();
    resetStatics();
    alerts.clear();
    calls.clear();
    platform::Files::instance().setAppDir(dirs.path() / "app");
    platform::Files::instance().setStorageDir(dirs.path() / "storage");
    utils = platform::ext::ScriptedExtension::install(game::NativeUtils::EXTENSION_ID);

    using game::GameConfig;
    GameConfig::isActived = true;
    GameConfig::ip = "127.0.0.1";
    GameConfig::port = server->gamePort();
    GameConfig::gameConfigWorld = server->pack().worldId;
    game::Connection::policyPort = server->policyPort();
    game::LoginSettings::accountRegHost = webUrl("");
    game::LoginSettings::accountLoginHost = webUrl("");
    game::LoginSettings::channelScriptHost = webUrl("/");

    game::LoginWiring::installSessionHooks();
    auto& s = game::SessionHooks::instance();
    s.alertShow = [this](const game::AlertRequest& a) { alerts.push_back(a.text); };
    auto call = [this](const char* name) { return [this, name] { calls.emplace_back(name); }; };
    s.openCreateRole = call("openCreateRole");
    s.gotoMainScene = call("gotoMainScene");
    s.guideStart = call("guideStart");
    s.removeSubT = [this](const std::string& name, bool) { calls.push_back("removeSubT:" + name); };
    s.setLoadMcstate = [](bool) {};
    s.showMsg = [](const std::string&) {};
    auto& l = game::LoginHooks::instance();
    l.alert = [this](const std::string& text, bool, std::function<void()>, std::function<void()>) {
      alerts.push_back(text);
    };
    l.toast = [this](const std::string& text) { alerts.push_back(text); };
    l.debugLine = [](const std::string&) {};
    game::LoginDataManager::instance().init();
    game::PlayerCtrl::getInstance();  // start-up makes it, and with it the message connection
  }

  std::string webUrl(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server->webPort()) + path;
  }

  bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      app().runOnce();
      std::this_thread::yield();
    }
    return true;
  }

  // The login screen's road through the publisher's accounts: optionally register, then log in and check the
  // token; the saved login names server 1. The adapter's events are recorded.
  bool signIn(const std::string& name, const std::string& password, bool registerFirst) {
    sdk = std::make_shared<game::KarvexSDK>();
    game::LoginSDKCtrl::setCurrentSDK(sdk);
    for (const char* t : {game::LoginSDKEvent::REG_BACK, game::LoginSDKEvent::LOGINED, game::LoginSDKEvent::AUTHED})
      sdk->addEventListener(t, [this](platform::Event& e) {
        auto& ev = static_cast<game::LoginSDKEvent&>(e);
        bool flagged = ev.type() != game::LoginSDKEvent::AUTHED;
        sdkEvents.push_back(ev.type() + (flagged ? (ev.success() ? ":true" : ":false") : ""));
      });
    sdkEvents.clear();
    game::LoginDataManager::instance().login(name, password, 1);
    if (registerFirst) {
      sdk->reg(name, password);
    } else {
      sdk->loginBy(name, password);
      sdk->login();
    }
    bool ended = pumpUntil([&] {
      for (const auto& e : sdkEvents)
        if (e == "authed" || e == "logined:false" || e == "reg_back:false") return true;
      return false;
    });
    return ended && sdk->isAuth();
  }

  // What the loading screen does once the game data is loaded.
  void connect() {
    game::StateConnectServer::ConnectCallback cb = [] {
      game::LoadConfig::loadResourceOk = true;
      game::GameDispatcher::getInstance().dispatch(game::EventName::RESOURCE_LOADED_FINISHED,
                                                   game::ResourceLoadedParam{std::string("label")});
    };
    game::StateManager::Instance().GotoState(game::MsgKey::State_ConnectServer, {cb});
  }

  // A new account up to the role screen: registration, token check, policy, handshake and login.
  void reachRoleCreation(const std::string& account) {
    ASSERT_TRUE(signIn(account, "secret-" + account, true)) << ::testing::PrintToString(sdkEvents);
    connect();
    ASSERT_TRUE(pumpUntil([&] { return count("openCreateRole") == 1; }));
    EXPECT_EQ(state(), game::MsgKey::State_CreateRole);
  }
  void create(const std::string& name) { game::CreateRoleCtrl::getInstance().sendCreate(1, 0, 0, name, 0); }

  int32_t state() { return game::StateManager::Instance().getCurState(); }
  bool inGame() { return state() == game::MsgKey::State_GameInIt; }
  size_t count(const std::string& call) const {
    size_t n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
  game::Player& player() { return game::PlayerCtrl::getInstance().playerData; }

  testsupport::TempDir dirs;
  ServerLines serverLines;
  std::unique_ptr<devserver::DevServer> server;
  std::shared_ptr<game::KarvexSDK> sdk;
  std::shared_ptr<platform::ext::ScriptedExtension> utils;
  std::vector<std::string> sdkEvents;
  std::vector<std::string> alerts;
  std::vector<std::string> calls;
};

// One game-server connection driven in-process, without sockets: the session logs an account of its own in
// with the review build's direct-login hash and the test sends it the client's requests.
class SessionFixture : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    pack = devserver::PackData::load(packDir(), log);
    session = std::make_unique<devserver::GameSession>(accounts, pack, log, 1, [] { return 1700000000; });
  }
  static peer::Body& text(peer::Body& b, const std::string& s) {
    return b.i16(static_cast<int32_t>(s.size()) + 1).raw(peer::Bytes(s.begin(), s.end())).i8(0);
  }
  peer::Bytes loginBody(const std::string& user) { return directLoginBody(pack, user); }
  // Role creation (82) as the client sends it, with the fixed vocation, gender and camp.
  static peer::Bytes createBody(const std::string& name) {
    peer::Body b;
    b.i8(1).i8(0).i8(0);
    return text(b, name).i32(0).bytes();
  }
  std::vector<devserver::Message> send(int32_t id, const peer::Bytes& body = {}) {
    return session->onMessage(id, body);
  }
  static std::vector<int32_t> ids(const std::vector<devserver::Message>& out) {
    std::vector<int32_t> v;
    for (const auto& m : out) v.push_back(m.id);
    return v;
  }

  std::vector<std::string> lines;
  devserver::DevLog log{[this](const std::string& l) { lines.push_back(l); }};
  devserver::PackData pack;
  devserver::Accounts accounts;
  std::unique_ptr<devserver::GameSession> session;
};

}  // namespace devservertest
