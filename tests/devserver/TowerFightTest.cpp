// The dev server's towers: a floor fought wave by wave and counted after its last playback, a floor out of line
// refused, the layer reset, the sweep with its cooldown, and the revive purchase charged in diamonds.
#include <gtest/gtest.h>

#include "DevServerFixture.h"
#include "devserver/TowerFight.h"
#include "session/net/Connection.h"

namespace devservertest {
namespace {

using devserver::TowerFight;
using game::MsgKey;

class DevServerTower : public DevServerFixture {
 protected:
  void SetUp() override {
    DevServerFixture::SetUp();
    reachRoleCreation("climber");
    create("攀登者");
    ASSERT_TRUE(pumpUntil([&] { return inGame(); }));
  }
  devserver::Role role() { return *server->accounts().role(sdk->userID()); }
  void send(int32_t id, std::vector<int32_t> ints, int32_t byte = -1) {
    game::Order body;
    for (int32_t v : ints) body.writeInt(v);
    if (byte >= 0) body.writeByte(byte);
    game::Connection::getInstance().sendOrder(id, body);
  }
  // Waits until the role shows what the server did.
  bool until(const std::function<bool(const devserver::Role&)>& done) {
    return pumpUntil([&] { return done(role()); });
  }
  // Every request sent before has been answered once the server has refused a help-battle friend it does not
  // have, asked after them (the role and the fight are not touched, so nothing races with the server's updates).
  void settle() {
    ++marks_;
    send(MsgKey::MsgId_Formation_SetAssist, {99, 1});
    ASSERT_TRUE(pumpUntil([&] { return marks() >= marks_; }));
  }
  int marks() {
    std::lock_guard<std::mutex> lock(serverLines.mutex);
    int n = 0;
    for (const auto& l : serverLines.lines) n += l.find("help of actor 99") != std::string::npos;
    return n;
  }
  int marks_ = 0;
};

TEST_F(DevServerTower, FloorIdsLieInTheirTowerLayerAndFloor) {
  struct Case {
    int32_t id;
    bool valid;
    int32_t tower, layer, floor;
  };
  for (const auto& c : std::vector<Case>{{1, true, 0, 1, 1},
                                         {50, true, 0, 1, 50},
                                         {51, true, 0, 2, 1},
                                         {400, true, 0, 8, 50},
                                         {401, false, 0, 0, 0},
                                         {0, false, 0, 0, 0},
                                         {1031, true, 1, 4, 1},
                                         {1043, true, 1, 5, 3},
                                         {1005, false, 0, 0, 0}}) {
    auto f = TowerFight::locate(c.id);
    ASSERT_EQ(f.has_value(), c.valid) << c.id;
    if (!f) continue;
    EXPECT_EQ(f->tower, c.tower) << c.id;
    EXPECT_EQ(f->layer, c.layer) << c.id;
    EXPECT_EQ(f->floor, c.floor) << c.id;
  }
}

TEST_F(DevServerTower, AWonFloorCountsAfterItsPlaybackAndTheLayerResets) {
  send(MsgKey::MsgId_Battle_BattleTower, {5, 4});
  send(MsgKey::MsgId_Battle_BattleTower, {1, 4});
  settle();
  EXPECT_TRUE(serverLines.contains("not the next one")) << "floor 5 before floor 1";
  EXPECT_EQ(role().trialTower[1], 0) << "nothing counts before the playback ends";
  // Each further wave is asked for after the one before has ended.
  for (int wave = 2; wave <= 3; ++wave) {
    send(MsgKey::MsgId_Battle_BattleTowerFinished, {});
    send(MsgKey::MsgId_Battle_BattleTower, {1, 4});
  }
  settle();
  EXPECT_EQ(role().trialTower[1], 0) << "nor before the last wave's playback ends";
  send(MsgKey::MsgId_Battle_BattleTowerFinished, {});
  ASSERT_TRUE(until([](const devserver::Role& r) { return r.trialTower[1] == 1; }));
  auto r = role();
  EXPECT_EQ(r.trialTower[0], 1);
  EXPECT_EQ(r.trialFlags, "1") << "no card fell: a perfect clear";
  // The sweep of floor 1 after a reset, then a second one inside the cooldown.
  send(MsgKey::MsgId_Battle_ResetTower, {0}, 0);
  ASSERT_TRUE(until([](const devserver::Role& r) { return r.towerResets == 1; }));
  EXPECT_EQ(role().trialTower[1], 0);
  EXPECT_EQ(role().trialTower[0], 1) << "the best floor stays";
  send(MsgKey::MsgId_Battle_SweepTower, {1, 4, 0, 0});
  ASSERT_TRUE(until([](const devserver::Role& r) { return r.trialTower[1] == 1; }));
  send(MsgKey::MsgId_Battle_ResetTower, {0}, 0);
  send(MsgKey::MsgId_Battle_SweepTower, {1, 4, 0, 0});
  settle();
  EXPECT_EQ(role().towerResets, 2);
  EXPECT_EQ(role().trialTower[1], 0) << "refused while the cooldown runs";
}

TEST_F(DevServerTower, ARevivePurchaseChargesItsPrice) {
  auto r = role();
  r.money = 100;
  r.towerRevives = 3;
  server->accounts().update(r);
  send(MsgKey::MsgId_Battle_BuyReviveTimes, {});
  ASSERT_TRUE(until([](const devserver::Role& r) { return r.money == 80; }));
  EXPECT_EQ(role().towerRevives, 2);
  r = role();
  r.money = 5;
  server->accounts().update(r);
  send(MsgKey::MsgId_Battle_BuyReviveTimes, {});
  settle();
  EXPECT_EQ(role().towerRevives, 2) << "too few diamonds";
}

}  // namespace
}  // namespace devservertest
