/*
 * Prepares the surroundings of a login test and offers the helpers that write files, step the loop
 * and keep what the client reported. SetUp() has to start the peer before the hosts are pointed at
 * it, because the addresses come from peer->url(). Tests then place files, act, wait with
 * pumpUntil() and read the recorded vectors. restart() replaces the singletons and sets folders,
 * hosts and hooks again, while the peer keeps running and the records made so far stay.
 */
#pragma once
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "login/LoginHooks.h"
#include "login/LoginSettings.h"
#include "login/files/ResServerFiles.h"
#include "login/patch/VerConfig.h"
#include "platform/io/Files.h"
#include "shell/config/GameConfig.h"
#include "support/AppFixture.h"
#include "support/Paths.h"
#include "webpeer/WebPeer.h"

namespace logintest {

// A clean process on a manual clock with its own application and storage folders, a loopback web peer that
// serves the folder "server" and stands in for the publisher's scripts, and the login side's hooks recorded.
class LoginFixture : public testsupport::AppFixture {
 protected:
  // The callbacks are stored and not called, so a test gives the dialog's answer itself by calling
  // one of them.
  struct AlertCall {
    std::string text;
    bool okOnly = true;
    std::function<void()> onOk;
    std::function<void()> onCancel;
  };

  void SetUp() override {
    AppFixture::SetUp();
    // Has to come before pointHosts(), since a later reset would put the hosts back to their
    // defaults.
    resetStatics();
    appDir = dirs->path() / "app";
    storageDir = dirs->path() / "storage";
    serverDir = dirs->path() / "server";
    for (const auto& d : {appDir, storageDir, serverDir}) std::filesystem::create_directories(d);
    pointFiles();
    peer = std::make_unique<webpeer::WebPeer>(serverDir);
    // A failure here ends SetUp() and the test body is not run, but TearDown() still is; peer is
    // already set by then, so stop() has an object to work on.
    ASSERT_TRUE(peer->start());
    pointHosts();
    recordHooks();
  }

  void TearDown() override {
    peer->stop();
    AppFixture::TearDown();
    resetStatics();
  }

  static void resetStatics() {
    game::GameConfig::resetToDefaults();
    game::LoginSettings::resetToDefaults();
    game::ResServerFiles::resetStatics();
    game::VerConfig::resetStatics();
  }

  // A new launch on the same folders (the stores and files stay).
  void restart() {
    // The singletons go first, so that the clock, the folders and the hooks below are set on the
    // new instances. The clock pointer must be renewed with them.
    platform::resetSingletonsForTests();
    resetStatics();
    clock = &platform::App::instance().useManualClock();
    pointFiles();
    pointHosts();
    recordHooks();
  }

  void pointFiles() {
    platform::Files::instance().setAppDir(appDir);
    platform::Files::instance().setStorageDir(storageDir);
  }
  void pointHosts() {
    game::ResServerFiles::RESROOT = peer->url("/");
    game::LoginSettings::accountRegHost = peer->url("");
    game::LoginSettings::accountLoginHost = peer->url("");
    game::LoginSettings::payPageHost = peer->url("/pay");
    game::LoginSettings::channelScriptHost = peer->url("/");
  }
  void recordHooks() {
    auto& h = game::LoginHooks::instance();
    h.alert = [this](const std::string& text, bool okOnly, std::function<void()> ok, std::function<void()> cancel) {
      alerts.push_back({text, okOnly, std::move(ok), std::move(cancel)});
    };
    h.toast = [this](const std::string& text) { toasts.push_back(text); };
    h.debugLine = [this](const std::string& text) { debugLines.push_back(text); };
    h.sendTimeSync = [this] { ++timeSyncs; };
    h.sendLoginServer = [this](const game::GameServerLogin& m) { logins.push_back(m); };
    // Set to an empty body because calling an unset std::function throws.
    h.ensureMessageConnection = [] {};
    h.openView = [this](const std::string& id) { openedViews.push_back(id); };
    // Reads the member at the time of the call, so a test may change playerName after SetUp().
    h.playerName = [this] { return playerName; };
  }

  static void write(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is closed at the end of this statement, so the content is in the file
    // before the next step reads it.
    std::ofstream(file, std::ios::binary) << content;
  }
  void putApp(const std::string& rel, const std::string& content) { write(appDir / rel, content); }
  void putStorage(const std::string& rel, const std::string& content) { write(storageDir / rel, content); }
  void putServer(const std::string& rel, const std::string& content) { write(serverDir / rel, content); }
  // A missing file gives nullopt and an empty file an empty string, which lets a test tell the two
  // apart.
  static std::optional<std::string> read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::optional<std::string> readStorage(const std::string& rel) const { return read(storageDir / rel); }

  // Steps the loop (the manual clock stays) until done() holds, within a generous real-time limit.
  bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    // Measured on the steady clock, because the manual clock stands still here and would never
    // reach a limit.
    auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the first turn, so one that already holds costs no step.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      app().runOnce();
      std::this_thread::yield();
    }
    return true;
  }
  // Meant for showing that something does not happen: it ends after n turns, where pumpUntil()
  // would wait out its whole limit.
  void pumpTurns(int n) {
    for (int i = 0; i < n; ++i) app().runOnce();
  }

  // Created with the object, so its path is ready in SetUp(). Being declared before peer, it is
  // destroyed after it, and the served folder outlives the peer.
  std::unique_ptr<testsupport::TempDir> dirs = std::make_unique<testsupport::TempDir>();
  std::filesystem::path appDir, storageDir, serverDir;
  std::unique_ptr<webpeer::WebPeer> peer;

  std::vector<AlertCall> alerts;
  std::vector<std::string> toasts;
  std::vector<std::string> debugLines;
  int timeSyncs = 0;
  std::vector<game::GameServerLogin> logins;
  std::vector<std::string> openedViews;
  std::string playerName;
};

}  // namespace logintest
