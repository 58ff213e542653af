/*
 * Builds mail message bodies and gives the mail tests a town with a client connected to a scripted
 * server. Data takes two paths. Incoming messages are built by the free functions and handed
 * straight to the game's dispatcher, so a test can read the model as soon as the call returns.
 * Outgoing requests cross the connection, so a test has to pump until the server has counted them.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevPack.h"
#include "cards/CardsFixture.h"
#include "peer/GamePeer.h"
#include "peer/PeerFrames.h"
#include "peer/Pump.h"
#include "social/mail/MailCtrl.h"
#include "social/mail/MailModel.h"
#include "social/mail/MailScreen.h"
#include "social/mail/MailWiring.h"
#include "social/mail/ProtocalMailInfo.h"
#include "town/TownFixture.h"

namespace mailtest {

using game::MailInfo;
using game::MailModel;
using peer::Body;
using peer::Bytes;

// One 401 row.
struct Row {
  int32_t id = 0;
  int32_t state = 0;
  std::string sender;
  std::string title;
  int32_t time = 0;
  int32_t prize = 0;
  int32_t type = 0;
};

// The rows carry no count: after the leading int32 they run to the end of the body, so a body cut
// inside a row is malformed. Type, state and prize are narrowed to one byte each.
inline Bytes list(const std::vector<Row>& rows) {
  Body b;
  b.i32(0);
  for (const Row& r : rows) b.i8(r.type).i32(r.id).i8(r.state).str(r.sender).str(r.title).i32(r.time).i8(r.prize);
  return b.bytes();
}

inline Bytes sysPush(int32_t id, const std::string& title, int32_t time, int32_t prize, int32_t needOpen) {
  return Body().i32(id).str(title).i32(time).i8(prize).i8(needOpen).bytes();
}

inline Bytes playerPush(int32_t id, int32_t sender, const std::string& name, const std::string& title, int32_t time) {
  return Body().i32(id).i32(sender).str(name).str(title).i32(time).i8(0).bytes();
}

// A 407 head; triples follow.
inline Body sysOpen(int32_t id, const std::string& title, const std::string& text, std::vector<int32_t> amounts,
                    int32_t itemNum) {
  Body b;
  b.i32(id).str(title).str(text).i32(1000);
  // Pads a short list with zeros, so {3, 0} is sent as 3, 0, 0, 0, 0, 0. The layout has exactly
  // six amounts before the item count, and a longer list loses its tail.
  amounts.resize(6);
  for (int32_t a : amounts) b.i32(a);
  return b.i32(itemNum);
}

inline Bytes playerOpen(int32_t id, const std::string& name, const std::string& title, const std::string& text) {
  return Body().i32(id).i32(77).str(name).str(title).str(text).i32(1000).bytes();
}

// The town's shell and root over a pack with mail's pictures, mail wired in, connected to a scripted server.
class MailFixture : public towntest::TownFixture {
 protected:
  std::filesystem::path packFolder() override {
    static const std::filesystem::path dir = uikittest::writePackOnce("mail", [](const std::filesystem::path& root) {
      return devpack::writeTownFiles(root) && devpack::writeMailFiles(root);
    });
    return dir;
  }

  void SetUp() override {
    TownFixture::SetUp();
    game::MailWiring::install();
    // A fatal failure here keeps the test body from running without a connection.
    ASSERT_TRUE(cardstest::connectTo(server));
  }

  void dispatch(int32_t id, const Bytes& payload) {
    game::Order o(payload);
    o.MsgId = id;
    game::GameController::getInstance().dispatchMessageData(o);
  }
  // Waits until the server has n messages of the id.
  bool got(int32_t id, size_t n) {
    // Waits for at least n but then demands exactly n, so a surplus request that has already
    // arrived fails the check.
    return peer::pumpUntil([&] { return server.count(id) >= n; }) && server.count(id) == n;
  }
  // Ids of the client's mail requests, in order, from 401 to 409.
  std::vector<int32_t> mailRequests() const {
    std::vector<int32_t> out;
    for (const auto& r : server.received())
      if (r.id >= 401 && r.id <= 409) out.push_back(r.id);
    return out;
  }
  // Pumps until the server holds n mail requests.
  bool requests(size_t n) {
    return peer::pumpUntil([&] { return mailRequests().size() >= n; }) && mailRequests().size() == n;
  }

  static MailModel& model() { return MailModel::getInstance(); }
  static game::ProtocalMailInfo& proto() { return game::ProtocalMailInfo::getInstance(); }
  static std::vector<int32_t> ids() {
    std::vector<int32_t> out;
    for (const auto& m : model().dataProvider()) out.push_back(m->Mail_MailId);
    return out;
  }

  // The parameters of every event of the type the model raises from now on.
  std::vector<std::any>& raisedOf(const std::string& type) {
    // The listener keeps a reference to this slot, which stays valid because a std::map does not
    // move its elements when others are added. A second call for the same type would add another
    // listener and record each event twice.
    auto& slot = raised[type];
    model().addEventListener(type, [&slot](platform::Event& e) { slot.push_back(e.data()); });
    return slot;
  }

  std::map<std::string, std::vector<std::any>> raised;
  peer::GamePeer server;
};

}  // namespace mailtest
