// The workshop's checks on fixture tables, in their order: making up to the output cap, the summon of
// technician 4 in diamonds and in gold, and the one-key make, sale, pick-up and decomposition.
#include <gtest/gtest.h>

#include "EquipmentFixture.h"
#include "peer/GamePeer.h"
#include "shell/config/GameConfig.h"

namespace equiptest {
namespace {

using game::EquipmentCtrl;

class WorkshopRules : public EquipmentFixture {
 protected:
  void SetUp() override {
    EquipmentFixture::SetUp();
    ASSERT_TRUE(cardstest::connectTo(server));
    bag({{20802, 5}});
    ctrl().loadPrices();
  }
  void TearDown() override {
    game::GameConfig::ISNEEDCHANGE = false;
    EquipmentFixture::TearDown();
  }
  static EquipmentCtrl& ctrl() { return EquipmentCtrl::getInstance(); }
  // Output items of these equipment ids.
  void output(const std::vector<uint32_t>& ids) {
    std::vector<Item> items;
    for (uint32_t id : ids) items.push_back({.id = id, .guid = nextGuid++, .pos = 1});
    dispatch(666, sync(items));
  }
  // Sends a marker and waits for it, so that every request before it has arrived.
  void settle() {
    game::ProtocalEquipmentSystem::getInstance().equipmentRecharge(-1);
    ASSERT_TRUE(peer::pumpUntil([&] { return server.count(668) >= 1; }));
  }
  void setPromptThree(bool on) {
    game::CookiesManager::getInstance().setObject(game::CookiesType::PROMPT_THREE, platform::Value(on));
  }
  peer::GamePeer server;
  uint32_t nextGuid = 100;
};

TEST_F(WorkshopRules, ATechnicianMakesUntilTheOutputHoldsTwenty) {
  output(std::vector<uint32_t>(19, 30001));
  ctrl().makeByTech(2);
  output({30001});
  ctrl().makeByTech(3);
  settle();
  ASSERT_EQ(server.count(675), 1u);
  EXPECT_EQ(server.received(675)[0].body, Body().i32(2).i8(0).bytes());
  EXPECT_TRUE(toasted("装备制造数量已达上限，请卖出或拾取之后再次制造！"));
}

TEST_F(WorkshopRules, SummoningTechnicianFourInDiamondsAndInGold) {
  player().Player_Money = 49;
  ctrl().summonTech();
  EXPECT_EQ(dialog(), "钻石不够了，需要50钻石，去充值？");
  press(game::Alert::okButton());
  EXPECT_EQ(log.calls, std::vector<std::string>{"payforweb"});

  player().Player_Money = 50;
  ctrl().summonTech();
  EXPECT_EQ(dialog(), "您确定花费50钻石，召唤技师" + model().techData[3].name + "吗？");
  game::Alert::close();
  setPromptThree(true);
  ctrl().summonTech();  // the spend setting lets it pass: sent at once
  EXPECT_FALSE(game::Alert::isOpen());

  game::GameConfig::ISNEEDCHANGE = true;
  player().Player_Gold = 499999;
  ctrl().summonTech();
  EXPECT_TRUE(toasted("金币不足"));
  player().Player_Gold = 500000;
  ctrl().summonTech();
  EXPECT_EQ(dialog(), "您确定花费50万金币，召唤技师" + model().techData[3].name + "吗？");
  press(game::Alert::okButton());
  settle();
  EXPECT_EQ(server.count(670), 2u);
}

TEST_F(WorkshopRules, OneKeyActionsCheckInOrder) {
  auto& c = ctrl();
  player().Player_Pay = 499;
  c.oneKeyMake();
  EXPECT_TRUE(toasted("充值500钻石开启此功能！"));
  c.oneKeySell();
  EXPECT_TRUE(toasted("没有可卖出的装备！"));
  c.oneKeyPickup();
  EXPECT_TRUE(toasted("没有可拾取的装备！"));
  c.oneKeyDecompose();
  EXPECT_TRUE(toasted("没有可分解的装备！（锁定装备不可分解，蓝色品质以上只能单件分解）"));

  // A grey item sells; a blue one picks up but decomposes only one at a time.
  output({30005, 30002});
  EXPECT_TRUE(c.canSell());
  EXPECT_TRUE(c.canPickup());
  EXPECT_FALSE(c.canQuickSolve(3));
  player().Player_EquipGridNum = 0;
  c.oneKeyPickup();
  EXPECT_EQ(dialog(), "装备箱已满，请清理后再次拾取！去装备箱中清理？");
  game::Alert::close();

  output({30001});
  player().Player_Pay = 500;
  player().Player_EquipGridNum = 10;
  model().indexOut = 4;
  c.oneKeyMake();
  c.oneKeySell();
  c.oneKeyPickup();
  c.oneKeyDecompose();
  settle();
  EXPECT_EQ(model().indexOut, 0);
  const std::vector<std::pair<int32_t, Bytes>> sent = {{675, Body().i32(0).i8(1).bytes()},
                                                       {663, Body().i32(0).i8(1).bytes()},
                                                       {662, Body().i32(0).i8(1).bytes()},
                                                       {664, Body().i32(0).i8(2).bytes()}};
  for (const auto& [id, body] : sent) {
    ASSERT_EQ(server.count(id), 1u) << id;
    EXPECT_EQ(server.received(id)[0].body, body) << id;
  }
}

}  // namespace
}  // namespace equiptest
