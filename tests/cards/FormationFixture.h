#pragma once
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../uikit/UiKitFixture.h"
#include "CardsFixture.h"
#include "DevPack.h"
#include "cards/CardLayoutModel.h"
#include "cards/CardsHooks.h"
#include "cards/CardsWiring.h"
#include "peer/GamePeer.h"
#include "platform/controls/Button.h"
#include "session/models/ModenManager.h"
#include "session/net/Connection.h"
#include "session/net/GameController.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/root/Game.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "shell/startup/Global.h"
#include "tables/text/KeyWord.h"
#include "uikit/UiKitWiring.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageBox.h"
#include "uikit/notify/MessageCtrl.h"

namespace cardstest {

// The shell's root and navigator over the dev pack (with the formation's pictures and layouts) on the manual
// clock, the card side wired, the client connected to the scripted game server. Controllers above the cards
// are recorded by name.
class FormationFixture : public uikittest::UiKitFixture {
 protected:
  std::filesystem::path packFolder() override {
    static const std::filesystem::path dir = uikittest::writePackOnce("cards", devpack::writeFormationFiles);
    return dir;
  }

  void SetUp() override {
    UiKitFixture::SetUp();
    game::UiKitWiring::install();
    game::CardsWiring::install();
    root = std::make_shared<game::Game>();
    stage().addChild(root);
    for (int i = 0; i < 500 && !root->started(); ++i) advance(2, 2);
    ASSERT_TRUE(root->started());
    for (const char* name : {"MainUICtrl", "SecretShopCtrl", "HelpBattleFctrl"}) record(name);
    game::GameConfig::ip = "127.0.0.1";
    game::Connection::policyPort = server.policyPort();
    game::GameController::getInstance();
    game::Connection::getInstance().connect("127.0.0.1", server.gamePort());
    ASSERT_TRUE(peer::pumpUntil([] { return game::Connection::getInstance().isConnected(); }));
    player().Player_Leadership = 20;
    player().Player_LeadershipAdd = 0;
  }
  void TearDown() override {
    game::Connection::getInstance().close();
    if (root) root->removeFromParent();
    game::Global::currentGame.reset();
    game::Global::navigator.reset();
    root.reset();
    UiKitFixture::TearDown();
  }

  void record(const std::string& name) {
    game::CtrlRegistry::add(name, [this, name](const std::any& d) {
      opened.push_back(name);
      openedWith.push_back(d);
    });
  }

  static void press(const std::shared_ptr<platform::Button>& b) {
    ASSERT_TRUE(b);
    platform::Event e(platform::Button::TRIGGERED);
    b->dispatchEvent(e);
  }
  static game::Player& player() { return game::PlayerCtrl::getInstance().playerData; }
  static game::CardLayoutModel& layout() { return game::ModenManager::getInstance().initCardLayoutModel(); }
  static game::CardPartModen& cards() { return game::ModenManager::getInstance().initCardPartModel(); }
  static std::shared_ptr<game::Card> card(double guid) { return cards().getCardByGuid(guid); }

  static void dispatch(int32_t id, const Bytes& payload) {
    game::Order o(payload);
    o.MsgId = id;
    game::GameController::getInstance().dispatchMessageData(o);
  }
  // The collection: (guid, card id) pairs of the dev tables.
  static void fill(const std::vector<std::pair<int32_t, int32_t>>& list) {
    std::vector<CardSpec> specs;
    for (auto [guid, id] : list) specs.push_back({guid, id});
    dispatch(207, cardListBody(specs));
  }
  // Formation 0's message (304): (guid, position) pairs, the captain first.
  static Bytes formationBody(const std::vector<std::pair<int32_t, int32_t>>& entries) {
    Body b;
    b.i8(0).i8(0).i32(0).i8(static_cast<int32_t>(entries.size()));
    for (auto [g, pos] : entries) b.i32(g).i32(0).i8(pos);
    return b.bytes();
  }
  static void formation(const std::vector<std::pair<int32_t, int32_t>>& entries) {
    dispatch(304, formationBody(entries));
  }

  std::string active() const { return game::Global::navigator ? game::Global::navigator->activeScreenID() : ""; }
  template <class T>
  std::shared_ptr<T> screen() const {
    return game::Global::navigator ? std::dynamic_pointer_cast<T>(game::Global::navigator->activeScreen()) : nullptr;
  }
  // Runs the loop until the id is shown and its curtain is gone.
  void waitFor(const std::string& id) {
    for (int i = 0; i < 200 && active() != id; ++i) advance(16);
    advance(600);
    ASSERT_EQ(active(), id);
  }

  // The body of the next message of the id that the server receives.
  Bytes sent(int32_t id) {
    const size_t n = ++taken[id];
    EXPECT_TRUE(peer::pumpUntil([&] { return server.count(id) >= n; })) << "message " << id;
    auto got = server.received(id);
    return got.size() >= n ? got[n - 1].body : Bytes{};
  }
  // Whether nothing more of the id arrived, behind a marker request that arrives after everything sent so far.
  bool nothingSent(int32_t id) {
    game::Connection::getInstance().sendMsg2(9999);
    const size_t n = ++taken[9999];
    EXPECT_TRUE(peer::pumpUntil([&] { return server.count(9999) >= n; }));
    return server.count(id) == taken[id];
  }
  static Bytes guid(int32_t v) { return Body().i32(v).i32(0).bytes(); }

  // Every toast asked for so far, without its mark-up.
  static std::vector<std::string> toasts() {
    auto box = game::MessageCtrl::getInstance().messageBox();
    std::vector<std::string> all(box->shown().begin(), box->shown().end());
    all.insert(all.end(), box->queue().begin(), box->queue().end());
    for (auto& t : all) {
      std::string plain;
      bool tag = false;
      for (char ch : t) {
        if (ch == '<') tag = true;
        if (!tag) plain += ch;
        if (ch == '>') tag = false;
      }
      t = plain;
    }
    return all;
  }
  static bool toasted(const std::string& text) {
    for (const auto& t : toasts())
      if (t.find(text) != std::string::npos) return true;
    return false;
  }

  peer::GamePeer server;
  std::map<int32_t, size_t> taken;
  std::shared_ptr<game::Game> root;
  std::vector<std::string> opened;
  std::vector<std::any> openedWith;
};

}  // namespace cardstest
