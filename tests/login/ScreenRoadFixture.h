#pragma once
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DevPack.h"
#include "LoginFixture.h"
#include "login/LoginWiring.h"
#include "login/loginsdk/LoginSDKCtrl.h"
#include "login/screens/LoginScreen.h"
#include "peer/GamePeer.h"
#include "peer/PeerFrames.h"
#include "platform/codec/Hash.h"
#include "platform/controls/Button.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/io/NetworkInfo.h"
#include "platform/media/Audio.h"
#include "session/SessionHooks.h"
#include "session/net/Connection.h"
#include "session/state/StateManager.h"
#include "shell/root/Game.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/startup/Global.h"
#include "shell/startup/quor_mobile.h"
#include "tables/writer/TableSource.h"
#include "uikit/UiKitWiring.h"

namespace logintest {

// The dev pack's shell files, written once per run (slow under the sanitizers) and copied into each test's
// application folder.
inline const std::filesystem::path& sharedShellPack() {
  static testsupport::TempDir dir;
  static const bool written = devpack::writeShellFiles(dir.path());
  EXPECT_TRUE(written) << "the dev pack could not be written";
  return dir.path();
}

// The dev tables as their archive, built once per run.
inline const std::vector<uint8_t>& devTableArchive() {
  static const std::vector<uint8_t> bytes = game::buildTableArchive(QUOR_TABLES_DATA_DIR);
  return bytes;
}

inline std::string bytesText(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

// The whole client on a null display over the dev pack: the main object, the root with its navigator, the
// login side's screens and hooks, a loopback web peer (resource server and the publisher's scripts) and a
// scripted game server. The login side's dialogs, notices and debug lines are recorded, so are the
// session's dialogs; everything else runs for real.
class ScreenRoadFixture : public LoginFixture {
 protected:
  static constexpr int32_t kWorld = 957;

  void SetUp() override {
    LoginFixture::SetUp();
    platform::media::AudioEngine::setForceSilent(true);
    platform::NetworkInfo::instance().setOverride(std::vector<platform::NetworkInfo::Interface>{{"lo", true, true}});
    platform::NetworkInfo::instance().check();
    std::filesystem::copy(sharedShellPack(), appDir, std::filesystem::copy_options::recursive);

    // The real calls, with the dialogs and notices recorded.
    game::LoginHooks::instance() = game::LoginHooks();
    auto& h = game::LoginHooks::instance();
    h.alert = [this](const std::string& text, bool okOnly, std::function<void()> ok, std::function<void()> cancel) {
      alerts.push_back({text, okOnly, std::move(ok), std::move(cancel)});
    };
    h.toast = [this](const std::string& text) { toasts.push_back(text); };
    h.debugLine = [this](const std::string& text) { debugLines.push_back(text); };
    game::UiKitWiring::install();
    game::SessionHooks::instance().alertShow = [this](const game::AlertRequest& a) { sessionAlerts.push_back(a.text); };
    game::LoginWiring::installShellHooks();
    game::LoginWiring::installSessionHooks();
    game::LoginWiring::installScreens();
    game::Connection::policyPort = gameServer.policyPort();

    putResourceFiles();
  }

  void TearDown() override {
    game::GameLayerMgr::clear();
    game::Global::currentGame.reset();
    game::Global::navigator.reset();
    root.reset();
    main.reset();
    LoginFixture::TearDown();
    platform::media::AudioEngine::setForceSilent(false);
  }

  // Two servers of the game peer; the packaged files are older than the server's in the server list, the
  // change log and the resources.
  void putResourceFiles() {
    std::string port = std::to_string(gameServer.gamePort());
    servers =
        R"({"servers":[{"id":1,"name":"一服","is_new":true,"ip":"127.0.0.1","port":)" + port +
        R"(,"worldid":957,"maintain_begin":"","maintain_end":""},{"id":2,"name":"二服","ip":"127.0.0.1","port":)" +
        port + R"(,"worldid":958,"maintain_begin":"","maintain_end":""}]})";
    putApp("config.xml",
           R"({"name":"quor","pid":7,"source":"desk","sid":"s1","share":1,"url":")" + peer->url("/") + R"("})");
    putApp("ver.xml", verText("10301", "10301"));
    putApp("serverlist.xml", R"({"servers":[{"id":9,"name":"旧服","ip":"127.0.0.1","port":1,"worldid":1}]})");
    putApp("changelog.xml", "<log><id>1</id><content>旧的</content></log>");
    putServer("ver.xml", verText("10302", "10302"));
    putServer("serverlist.xml", servers);
    putServer("changelog.xml", "<log><id>2</id><content><![CDATA[新的内容\r\n第二行]]></content></log>");

    // The packaged table archive is stale; the patch brings the real one.
    const auto& archive = devTableArchive();
    putApp("res/csv/csv_config.zip", "stale");
    putApp("filelist.xml", "res/csv/csv_config.zip|5|" + platform::codec::md5Hex(std::string("stale")) + "\r\n");
    putServer("res/csv/csv_config.zip", bytesText(archive));
    putServer("filelist.xml", "res/csv/csv_config.zip|" + std::to_string(archive.size()) + "|" +
                                  platform::codec::md5Hex(archive) + "\r\n");
  }

  static std::string verText(const std::string& v, const std::string& logver) {
    return R"({"display":"1.3.1","needver":"10301","serverlist":")" + v + R"(","config":"10301","logver":")" + logver +
           R"(","res":")" + v + R"("})";
  }

  // The publisher's account service signs in whoever asks.
  void scriptAccounts() {
    peer->script(webpeer::WebPeer::ACCOUNT_LOGIN,
                 webpeer::Answer{200, R"({"code":1,"pid":"42","user":"9001","session":"s1"})"});
    peer->script(webpeer::WebPeer::TOKEN_CHECK, webpeer::Answer{200, "status=0&pid=43&userid=9001&hash=h4sh"});
  }

  // The game server's road up to the login: handshake, the login state, the time sync; message 81 gets
  // afterLogin.
  void scriptGameServer(std::vector<peer::Bytes> afterLogin) {
    gameServer.onConnect({peer::handshake(2024, kWorld), peer::switchState(1)});
    gameServer.respond(86, [](const peer::GamePeer::Received& r) {
      game::Order o(r.body);
      int32_t sent = o.readInt();
      return std::vector<peer::Bytes>{peer::timestamp(sent, sent + 5)};
    });
    gameServer.respond(81, [afterLogin](const peer::GamePeer::Received&) { return afterLogin; });
  }

  void start() {
    game::quor_mobile::Options options;
    options.display.video = platform::DisplayHost::Video::Null;
    options.createRoot = [this] {
      root = std::make_shared<game::Game>();
      return root;
    };
    main = std::make_unique<game::quor_mobile>(options);
    for (int i = 0; i < 300 && !root->started(); ++i) advance(5, 5);
    ASSERT_TRUE(root->started());
  }

  // The own-account road up to the last-server panel, without a change log to show; the panel targets the
  // game peer's first server.
  std::shared_ptr<game::LoginScreen> signIn() {
    putServer("ver.xml", verText("10302", "10301"));
    scriptAccounts();
    start();
    auto login = screen<game::LoginScreen>();
    if (!login || !pumpUntil([&] { return login->loginButton() != nullptr; })) {
      ADD_FAILURE() << "no login buttons on " << active();
      return nullptr;
    }
    advance(16);
    tapOn(*login->loginButton());
    login->accountInput()->setText("player");
    login->passwordInput()->setText("secret");
    advance(16);
    tapOn(*login->formEnterButton());
    if (!pumpUntil([&] { return login->lastServerPanel() != nullptr; })) {
      ADD_FAILURE() << "not signed in";
      return nullptr;
    }
    advance(16);
    return login;
  }

  std::string active() const { return game::Global::navigator ? game::Global::navigator->activeScreenID() : ""; }
  template <class T>
  std::shared_ptr<T> screen() const {
    return game::Global::navigator ? std::dynamic_pointer_cast<T>(game::Global::navigator->activeScreen()) : nullptr;
  }
  int32_t sessionState() { return game::StateManager::Instance().getCurState(); }

  // Steps the loop until done() holds, within a real-time bound. The manual clock follows the real time that
  // passes (in steps of at most a frame), so that the loader's and the curtain's timers run while the peers
  // answer, and no timeout comes sooner than it would for real.
  bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    using std::chrono::steady_clock;
    const auto end = steady_clock::now() + limit;
    auto last = steady_clock::now();
    while (!done()) {
      const auto now = steady_clock::now();
      if (now > end) return false;
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count();
      if (ms >= 1) {
        last = now;
        advance(std::min<int64_t>(ms, 16), 16);
      } else {
        app().runOnce();
      }
      std::this_thread::yield();
    }
    return true;
  }

  // Steps the loop on the manual clock, a frame at a time, until done() holds (for curtains and tweens).
  bool advanceUntil(const std::function<bool()>& done, int frames = 400) {
    for (int i = 0; i < frames && !done(); ++i) {
      advance(16);
      std::this_thread::yield();
    }
    return done();
  }

  // A tap in stage coordinates, one display frame per phase.
  void tap(double x, double y) {
    auto& touches = main->host()->runtime().touchProcessor();
    touches.enqueue(1, platform::TouchPhase::Began, x, y);
    advance(16);
    touches.enqueue(1, platform::TouchPhase::Ended, x, y);
    advance(16);
  }
  void tapOn(const platform::DisplayObject& o) {
    auto b = o.getBounds(nullptr);
    tap(b.x + b.width / 2, b.y + b.height / 2);
  }
  // A button without art of its own in the dev pack cannot be hit; its tap is its triggered event.
  static void trigger(const std::shared_ptr<platform::Button>& b) {
    ASSERT_TRUE(b);
    auto keep = b;
    keep->dispatchEventWith(platform::Button::TRIGGERED);
  }

  peer::GamePeer gameServer;
  std::string servers;
  std::unique_ptr<game::quor_mobile> main;
  std::shared_ptr<game::Game> root;
  std::vector<std::string> sessionAlerts;
};

}  // namespace logintest
