#pragma once
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DevPack.h"
#include "cards/CardsFixture.h"
#include "login/loginsdk/ILoginSDK.h"
#include "login/loginsdk/LoginSDKCtrl.h"
#include "login/loginsdk/LoginSDKEvent.h"
#include "peer/GamePeer.h"
#include "peer/PeerFrames.h"
#include "peer/Pump.h"
#include "session/net/GameController.h"
#include "session/net/Order.h"
#include "shell/events/GameDispatcher.h"
#include "shop/ShopWiring.h"
#include "town/TownFixture.h"

namespace shoptest {

using peer::Body;
using peer::Bytes;

// A channel adapter that records what it is asked to pay and raises the events a test tells it to.
class ScriptedSDK : public game::ILoginSDK {
 public:
  int32_t pid() const override { return 1; }
  std::string userID() const override { return "u1"; }
  std::string userName() const override { return "u1"; }
  std::string password() const override { return ""; }
  std::string token() const override { return ""; }
  bool isLogin() const override { return true; }
  bool isAuth() const override { return true; }
  int32_t serverid() const override { return 1; }
  void reg(const std::string&, const std::string&) override {}
  void loginBy(const std::string&, const std::string&) override {}
  void login() override {}
  void loginServer(int32_t) override {}
  void userCenter() override {}
  void pay(const game::PayProduct& product) override { paid.push_back(product.money); }
  void showPause() override {}
  void setExtRoleData(const std::string&, const std::string&, int32_t, int32_t) override {}
  std::string adapterName() const override { return "ScriptedSDK"; }

  void raise(const char* type) { dispatchEventWith(type); }
  std::vector<int32_t> paid;
};

// The town's shell and root over a pack with the shops' pictures, the shops wired in, connected to a scripted
// server.
class ShopFixture : public towntest::TownFixture {
 protected:
  std::filesystem::path packFolder() override {
    static const std::filesystem::path dir = uikittest::writePackOnce("shop", [](const std::filesystem::path& root) {
      return devpack::writeTownFiles(root) && devpack::writeShopFiles(root) && devpack::writeGoddessFiles(root);
    });
    return dir;
  }

  void SetUp() override {
    TownFixture::SetUp();
    game::ShopWiring::install();
    ASSERT_TRUE(cardstest::connectTo(server));
  }
  void TearDown() override {
    game::LoginSDKCtrl::setCurrentSDK(nullptr);
    TownFixture::TearDown();
  }

  void dispatch(int32_t id, const Bytes& payload) {
    game::Order o(payload);
    o.MsgId = id;
    game::GameController::getInstance().dispatchMessageData(o);
  }
  // Waits until the server has n messages of the id.
  bool got(int32_t id, size_t n) {
    return peer::pumpUntil([&] { return server.count(id) >= n; }) && server.count(id) == n;
  }
  // The body of the last message of the id the server got.
  Bytes lastBody(int32_t id) const {
    Bytes out;
    for (const auto& r : server.received())
      if (r.id == id) out = r.body;
    return out;
  }
  // How often the bus has raised the event from now on.
  int& busCount(const std::string& type) {
    auto& n = counts[type];
    game::GameDispatcher::getInstance().addEventListener(type, [&n](platform::Event&) { ++n; });
    return n;
  }
  std::shared_ptr<ScriptedSDK> useScriptedSDK() {
    auto sdk = std::make_shared<ScriptedSDK>();
    game::LoginSDKCtrl::setCurrentSDK(sdk);
    return sdk;
  }

  std::map<std::string, int> counts;
  peer::GamePeer server;
};

}  // namespace shoptest
