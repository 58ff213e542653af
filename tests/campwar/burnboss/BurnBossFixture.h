#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../BattlefieldFixture.h"
#include "campwar/burnboss/BurnBossModel.h"
#include "campwar/burnboss/BurnBossShopView.h"
#include "campwar/burnboss/BurnBossView.h"
#include "shell/timer/TimerManager.h"

namespace burnbosstest {

using peer::Body;
using peer::Bytes;

// Bodies as the server writes them.
inline Bytes progress(int32_t a, int32_t b, int32_t c) { return Body().i32(a).i32(b).i32(c); }
inline Bytes bossHp(int32_t cur, int32_t max) { return Body().i32(cur).i32(max); }
inline Bytes myData(int32_t damage, int32_t order, int32_t coins, int32_t cooling, int32_t world = 3) {
  return Body().i32(world).i32(damage).i32(order).i32(coins).i32(cooling);
}
struct Row {
  std::string name;
  int32_t damage = 0, coins = 0, world = 2, actor = 0;
};
inline std::vector<Row> rows(int n, const std::string& prefix = "玩家") {
  std::vector<Row> out;
  for (int i = 0; i < n; ++i) out.push_back({prefix + std::to_string(i), 1000 * (n - i), 100 * (i + 1), 2, 700 + i});
  return out;
}
inline Bytes damageOrder(const std::vector<Row>& rs) {
  Body b;
  b.i32(static_cast<int32_t>(rs.size()));
  int32_t seq = 1;
  for (const auto& r : rs) b.i32(seq++).i32(r.world).i32(r.actor).i32(r.damage).str(r.name).i32(r.coins);
  return b;
}
inline Bytes coinOrder(const std::vector<Row>& rs) {
  Body b;
  b.i32(static_cast<int32_t>(rs.size()));
  for (const auto& r : rs) b.i32(r.world).i32(r.actor).i32(r.damage).str(r.name).i32(r.coins);
  return b;
}
inline Bytes gainList(const std::vector<Row>& rs) {
  Body b;
  b.i32(static_cast<int32_t>(rs.size()));
  for (const auto& r : rs) b.i32(r.world).i32(r.actor).str(r.name).i32(r.coins);
  return b;
}

// The shell over the dev pack with camp war wired and a level-20 alliance player connected to the scripted
// server; the boss screen and the shop opened through their controllers.
class BurnBossFixture : public bosstest::BattlefieldFixture {
 protected:
  void SetUp() override {
    BattlefieldFixture::SetUp();
    // The main screen opens for real: leaving the boss screen is seen through the screen shown next.
    game::CtrlRegistry::remove("MainUICtrl");
  }
  static game::BurnBossModel& boss() { return game::BurnBossModel::getInstance(); }
  std::shared_ptr<game::BurnBossView> openBoss() {
    game::CtrlRegistry::open("BurnBossCtrl");
    waitFor(game::ScreenManager::BURNBOSS_SCREEN);
    auto s = screen<game::BurnBossView>();
    EXPECT_TRUE(s);
    return s;
  }
  std::shared_ptr<game::BurnBossShopView> openShop() {
    game::CtrlRegistry::open("BurnBossShopCtrl");
    waitFor(game::ScreenManager::BURNBOSS_SHOP_SCREEN);
    auto s = screen<game::BurnBossShopView>();
    EXPECT_TRUE(s);
    return s;
  }
  static double now() { return game::getTimer2(); }
};

}  // namespace burnbosstest
