#pragma once
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <vector>

#include "DevPack.h"
#include "cards/CardsFixture.h"
#include "peer/GamePeer.h"
#include "peer/PeerFrames.h"
#include "peer/Pump.h"
#include "quests/QuestsWiring.h"
#include "quests/achieve/AchieveModel.h"
#include "quests/achieve/ProtocalAchieveInfo.h"
#include "session/net/GameController.h"
#include "shell/screens/ScreenManager.h"
#include "shop/ShopWiring.h"
#include "town/TownFixture.h"
#include "town/TownHooks.h"

namespace queststest {

using game::AchieveInfo;
using game::AchieveModel;
using peer::Body;
using peer::Bytes;

// A quest row of form A (progress values only in state 0) or form B (always).
struct Row {
  Row(int32_t i, int32_t s, std::vector<int32_t> v = {}) : id(i), state(s), values(std::move(v)) {}
  int32_t id;
  int32_t state;
  std::vector<int32_t> values;
};
inline Body& rowA(Body& b, const Row& r) {
  b.i32(r.id).i8(r.state);
  if (r.state == 0) {
    b.i8(static_cast<int32_t>(r.values.size()));
    for (int32_t v : r.values) b.i32(v);
  }
  return b;
}
inline Bytes rowB(const Row& r) {
  Body b;
  b.i32(r.id).i8(r.state).i8(static_cast<int32_t>(r.values.size()));
  for (int32_t v : r.values) b.i32(v);
  return b.bytes();
}
inline Bytes questList(const std::vector<Row>& rows) {
  Body b;
  b.i32(static_cast<int32_t>(rows.size()));
  for (const Row& r : rows) rowA(b, r);
  return b.bytes();
}
inline Bytes dayList(int32_t day, const std::vector<Row>& rows) {
  Body b;
  b.i32(day).i32(static_cast<int32_t>(rows.size()));
  for (const Row& r : rows) rowA(b, r);
  return b.bytes();
}
inline Bytes change(const Row& r) {
  Body b;
  return rowA(b, r).bytes();
}

// The town's shell and root over a pack with the quests' pictures, quests wired in, connected to a scripted
// server; the feature controllers the activity list leads to are recorded by name.
class QuestsFixture : public towntest::TownFixture {
 protected:
  std::filesystem::path packFolder() override {
    static const std::filesystem::path dir = uikittest::writePackOnce("quests", [](const std::filesystem::path& root) {
      return devpack::writeTownFiles(root) && devpack::writeShopFiles(root) && devpack::writeQuestsFiles(root);
    });
    return dir;
  }

  void SetUp() override {
    TownFixture::SetUp();
    // The shops read 621 and 622 and hand them over.
    game::ShopWiring::install();
    game::QuestsWiring::install();
    for (const char* name : {"WorldBossEntranceCtrl", "ShareCtrl", "BurnBossCtrl", "WeekGiftCtrl"}) record(name);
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

  static AchieveModel& model() { return AchieveModel::getInstance(); }
  static std::vector<int32_t> ids(const AchieveModel::List& list) {
    std::vector<int32_t> out;
    for (const auto& q : list) out.push_back(q->Achieve_QuestId);
    return out;
  }
  // The events of the type the model raises from now on, in order, all types in one record.
  void watch(const std::vector<std::string>& types) {
    for (const auto& t : types) model().addEventListener(t, [this, t](platform::Event&) { events.push_back(t); });
  }
  // Pumps frames until the screen id is active.
  bool shows(const std::string& id) {
    for (int i = 0; i < 200 && active() != id; ++i) advance(16);
    advance(600);
    return active() == id;
  }
  template <class T>
  std::shared_ptr<T> screenAs() const {
    return game::Global::navigator ? std::dynamic_pointer_cast<T>(game::Global::navigator->activeScreen()) : nullptr;
  }
  template <class T>
  static std::vector<std::shared_ptr<T>> cells(const std::shared_ptr<platform::List>& list) {
    std::vector<std::shared_ptr<T>> out;
    if (!list) return out;
    list->setSize(list->width(), 4000);  // every row drawn
    list->validate();
    for (const auto& r : list->activeRenderers())
      if (auto c = std::dynamic_pointer_cast<T>(r)) out.push_back(c);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
    return out;
  }

  std::vector<std::string> events;
  peer::GamePeer server;
};

}  // namespace queststest
