#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevPack.h"
#include "cards/CardsFixture.h"
#include "peer/GamePeer.h"
#include "peer/PeerFrames.h"
#include "peer/Pump.h"
#include "session/net/GameController.h"
#include "social/chat/ChatCtrl.h"
#include "social/chat/ChatModel.h"
#include "social/chat/ChatSmall.h"
#include "social/chat/ChatTextField.h"
#include "social/chat/ChatView.h"
#include "social/chat/ChatWiring.h"
#include "social/friend/FriendWiring.h"
#include "social/menu/DownMenuManager.h"
#include "town/TownFixture.h"
#include "town/TownHooks.h"

namespace chattest {

using peer::Body;
using peer::Bytes;

// A line record as the controller hands it on.
inline game::ChatLine chatLine(int32_t actorId, const std::string& name, int32_t channel, const std::string& msg,
                               int32_t getId = 0, const std::string& getName = "", int32_t server = 0) {
  game::ChatLine l;
  l.Player_ActorId = actorId;
  l.Player_Name = name;
  l.channel = channel;
  l.msg = msg;
  l.Get_ActorId = getId;
  l.Get_Name = getName;
  l.severNum = server;
  l.color = "ffffff";
  return l;
}

// A 284 line from another player.
inline Bytes recv(int32_t channel, const std::string& text, int32_t actorId, const std::string& name,
                  int32_t server = 0, uint32_t rights = 0) {
  Body b;
  b.i32(channel).str(text);
  if (channel == 0) b.i32(server);
  if (channel == 4) return b.bytes();
  b.i32(actorId).str(name).i32(1).i32(3).u32(rights).i8(-2).i32(7);
  return b.bytes();
}
// The player's own private line as the server returns it.
inline Bytes ownPrivate(const std::string& text, int32_t me, int32_t toId, const std::string& toName) {
  return Body().i32(2).str(text).i32(me).i32(toId).str(toName).bytes();
}

// The town's shell and root over a pack with chat's pictures, chat and friends wired in, connected to a scripted
// server, the player of actor id kMe at level 20 with 5000 gold and no rights.
class ChatFixture : public towntest::TownFixture {
 protected:
  static constexpr int32_t kMe = 10001;
  static constexpr const char* kMyName = "测试者";

  std::filesystem::path packFolder() override {
    static const std::filesystem::path dir = uikittest::writePackOnce("chat", [](const std::filesystem::path& root) {
      return devpack::writeTownFiles(root) && devpack::writeFriendFiles(root);
    });
    return dir;
  }

  void SetUp() override {
    TownFixture::SetUp();
    game::FriendWiring::install();
    game::ChatWiring::install();
    auto& p = player();
    p.Player_ActorId = kMe;
    p.Player_Name = std::string(kMyName);
    p.Player_Level = 20;
    p.Player_Gold = 5000;
    p.Player_Right = 0;
    p.Player_Camp = 1;  // no camp choice on entering the town
    ASSERT_TRUE(cardstest::connectTo(server));
  }

  void dispatch(int32_t id, const Bytes& payload) {
    game::Order o(payload);
    o.MsgId = id;
    game::GameController::getInstance().dispatchMessageData(o);
  }
  bool got(int32_t id, size_t n) {
    return peer::pumpUntil([&] { return server.count(id) >= n; }) && server.count(id) == n;
  }
  // The bodies of the client's 281 so far: channel and text.
  std::vector<std::pair<int32_t, std::string>> sent281() const {
    std::vector<std::pair<int32_t, std::string>> out;
    for (const auto& r : server.received(281)) {
      game::Order o(r.body);
      const int32_t ch = o.readInt();
      const size_t n = static_cast<uint16_t>(o.readShort());
      std::string text = o.readUTFBytes(n);
      out.emplace_back(ch, text);
    }
    return out;
  }

  static game::ChatCtrl& ctrl() { return game::ChatCtrl::getInstance(); }
  static game::ChatModel& model() { return game::ChatModel::getInstance(); }

  // Opens the chat screen and lets the curtain finish.
  std::shared_ptr<game::ChatView> openChat() {
    ctrl().openView();
    for (int i = 0; i < 200 && !ctrl()._chatView(); ++i) advance(16);
    advance(600);
    return ctrl()._chatView();
  }
  // The plain text of each line of a store, oldest first.
  static std::vector<std::string> texts(const game::ChatView& v, int32_t store) {
    std::vector<std::string> out;
    for (const auto& item : v.text()->store(store)->items())
      if (auto f = item.object<game::FaceTextField>()) out.push_back(f->text());
    return out;
  }
  static std::vector<std::string> contents(const game::ChatView& v, int32_t store) {
    std::vector<std::string> out;
    for (const auto& item : v.text()->store(store)->items())
      if (auto f = item.object<game::FaceTextField>()) out.push_back(f->content);
    return out;
  }
  void type(game::ChatView& v, const std::string& text) {
    v.input()->setText(text);
    v.sendComment();
  }

  peer::GamePeer server;
};

}  // namespace chattest
