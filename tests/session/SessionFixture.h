/*
 * Provides the base fixture for session tests: it starts each test from default configuration and
 * replaces the session's outward hooks with recorders. Code under test calls a hook or dispatches
 * an event, the recorder appends to log or events, and the test then reads those in order. Hooks,
 * configuration and the event bus are global, so SetUp resets and installs them, and a test may
 * overwrite a single hook afterwards to watch it more closely.
 */
#pragma once
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <vector>

#include "peer/Pump.h"
#include "platform/codec/Zip.h"
#include "platform/core/Log.h"
#include "session/SessionHooks.h"
#include "session/net/Connection.h"
#include "shell/config/GameConfig.h"
#include "shell/config/LoadConfig.h"
#include "shell/events/GameDispatcher.h"
#include "shell/screens/CtrlRegistry.h"
#include "support/AppFixture.h"
#include "support/LogCapture.h"
#include "tables/csv/CsvManager.h"
#include "tables/writer/TableSource.h"

namespace sessiontest {

// What the session asked of its neighbours, in order.
struct HookLog {
  std::vector<game::AlertRequest> alerts;
  std::vector<std::pair<std::string, int32_t>> messages;  // text, type
  std::vector<std::string> colors;
  std::vector<std::string> scenes;
  std::vector<std::string> debugLines;
  std::vector<bool> waitIndicator;
  std::vector<int32_t> logins;  // requestLogin(fromWorldId)
  // Hooks whose arguments are not recorded leave just their name here; removeSubT adds the name it
  // was given after a colon.
  std::vector<std::string> calls;
  // This is an input rather than a record: a test sets it to choose what the activeScreenID hook
  // answers.
  std::string activeScreen;

  // Compares the whole entry, so a removeSubT call is found under its full text, such as
  // "removeSubT:" followed by the name.
  size_t count(const std::string& call) const {
    size_t n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
};

// A clean process on a manual clock with every session hook recorded.
class SessionFixture : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    game::GameConfig::resetToDefaults();
    game::LoadConfig::loadResourceOk = false;
    game::Connection::policyPort = 843;
    installHooks();
  }
  void TearDown() override {
    AppFixture::TearDown();
    // The same values are restored after the test, because they are static and would otherwise
    // carry over into tests that do not use this fixture.
    game::GameConfig::resetToDefaults();
    game::LoadConfig::loadResourceOk = false;
    game::Connection::policyPort = 843;
  }

  // The recorders capture this, so they may be called only while the fixture exists.
  void installHooks() {
    auto& h = game::SessionHooks::instance();
    h.alertShow = [this](const game::AlertRequest& a) { log.alerts.push_back(a); };
    h.showMessage = [this](const std::string& t, int32_t type, const std::string& c) {
      log.messages.emplace_back(t, type);
      log.colors.push_back(c);
    };
    h.gotoScene = [this](const std::string& id) { log.scenes.push_back(id); };
    h.activeScreenID = [this] { return log.activeScreen; };
    h.showMsg = [this](const std::string& s) { log.debugLines.push_back(s); };
    h.setLoadMcstate = [this](bool v) { log.waitIndicator.push_back(v); };
    // Builds a recorder for hooks without arguments. The inner lambda keeps the bare pointer, so
    // name must outlive the hook, as the string literals below do.
    auto call = [this](const char* name) { return [this, name] { log.calls.emplace_back(name); }; };
    h.gotoMainScene = call("gotoMainScene");
    h.guideStart = call("guideStart");
    h.openBarrier = call("openBarrier");
    h.openCreateRole = call("openCreateRole");
    game::CtrlRegistry::add("BurnBossCtrl", [this](const std::any&) { log.calls.emplace_back("BurnBossCtrl"); });
    h.payforweb = call("payforweb");
    h.removeSubT = [this](const std::string& name, bool) { log.calls.push_back("removeSubT:" + name); };
    h.requestLogin = [this](int32_t from) { log.logins.push_back(from); };
    game::CtrlRegistry::add("CampWarCtrl", [this](const std::any&) { log.calls.emplace_back("CampWarCtrl"); });
    game::CtrlRegistry::add("QualifyCtrl", [this](const std::any&) { log.calls.emplace_back("QualifyCtrl"); });
  }

  using LogCapture = testsupport::LogCapture;

  // Events of one type on the global bus, with their parameters.
  std::vector<std::any>& listen(const std::string& type) {
    // A reference into a std::map stays valid when other keys are added, so the listener and the
    // caller can both hold the slot while more types are listened to. Events raised before this
    // call are not in it. Call it once for each type, because another call adds a second listener
    // to the same slot.
    auto& slot = events[type];
    game::GameDispatcher::getInstance().addEventListener(type,
                                                         [&slot](platform::Event& e) { slot.push_back(e.data()); });
    return slot;
  }

  // Loads tables written from source texts ("<name>" -> lines) as the table archive.
  static void loadTables(const std::map<std::string, std::string>& sources) {
    platform::codec::ZipWriter zip;
    for (const auto& [name, text] : sources) {
      std::string error;
      auto source = game::TableSource::parse(text, name, &error);
      // A failed assertion returns from loadTables alone: configData is not reached and the
      // calling test runs on, with the failure already recorded.
      ASSERT_TRUE(source) << name << ": " << error;
      // Source text is converted to the binary table form first, and the key gets ".csv" added, so
      // callers pass the bare name.
      zip.add(name + ".csv", game::writeBinTable(*source));
    }
    platform::ByteArray bytes(zip.finish());
    game::CsvManager::Instance().configData(bytes);
  }

  HookLog log;
  std::map<std::string, std::vector<std::any>> events;
};

}  // namespace sessiontest
