#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../EquipmentFixture.h"
#include "equipment/itembag/BankModel.h"
#include "equipment/itembag/ItemBagCtrl.h"
#include "equipment/itembag/ItemBagRender.h"
#include "equipment/itembag/ItemBagScreen.h"
#include "equipment/itembag/ProtocalItemInfo.h"
#include "peer/GamePeer.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/render/NullRenderer.h"
#include "session/models/ModenManager.h"
#include "shell/root/GameNavigator.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/startup/Global.h"

namespace itembagtest {

using peer::Body;
using peer::Bytes;

// Scrolls: purple 10016-10020 and orange 10034-10038 (10034 sells for 150 and compounds 3 into 10035 for 5000
// gold; 10035 neither sells nor compounds); the feast letters 10081-10084; goddess energy 10301 and 10304;
// a level-30 suit of seven ids from 10401.
inline std::string itemTable() {
  std::string t =
      "ItemId,Name,Quality,TypeTips,LevelLimit,Desc,Obtain,SellMoney,CombineMoney,Material,IconPack\n"
      "key,nstr,i8,nstr,i16,nstr,nstr,i32,i32,str,str\n";
  auto row = [&t](int id, const std::string& name, int sell, int combine, const std::string& material) {
    t += std::to_string(id) + "," + name + ",3,卷轴,20,说明,商城," + std::to_string(sell) + "," +
         std::to_string(combine) + "," + material + ",item_" + std::to_string(id) + "\n";
  };
  for (int id = 10016; id <= 10020; ++id) row(id, "紫卷" + std::to_string(id), 100, 0, "");
  row(10034, "橙卷一", 150, 5000, "10035|3");
  for (int id = 10035; id <= 10038; ++id) row(id, "橙卷" + std::to_string(id), 0, 0, "0");
  for (int id = 10081; id <= 10084; ++id) row(id, "字" + std::to_string(id), 0, 0, "");
  row(10301, "女神能量一", 10, 0, "10304|2");
  row(10304, "女神能量四", 10, 0, "");
  for (int id = 10401; id <= 10407; ++id) row(id, "高级" + std::to_string(id), 10, 0, "");
  return t;
}

inline const char* kBankTable =
    "Id,Name,ItemId,Max,Level\n"
    "key,nstr,i32,i16,i16\n"
    "1,活动,10081,4,1\n"
    "2,传说进化卷,10034,5,1\n"
    "3,史诗进化卷,10016,5,1\n"
    "4,女神能量,10301,6,1\n"
    "5,高级,10401,7,30\n";

// The bag's features over the fixture tables, a navigator on a null renderer and the scripted game server.
class ItemBagFixture : public equiptest::EquipmentFixture {
 protected:
  void SetUp() override {
    EquipmentFixture::SetUp();
    tables(bank_, stop_);
    runtime = std::make_unique<platform::DisplayRuntime>(std::make_shared<platform::NullRenderer>());
    runtime->attach(app());
    nav = std::make_shared<game::GameNavigator>();
    game::Global::navigator = nav;
    runtime->stage()->addChild(nav);
    ASSERT_TRUE(cardstest::connectTo(server));
    player().Player_Level = 30;
    player().Player_Gold = 100000;
    player().Player_Money = 100;
  }
  void TearDown() override {
    game::Global::navigator.reset();
    EquipmentFixture::TearDown();
    runtime.reset();
  }
  // The tables with this suit table and the feast exchange ending at stop (seconds).
  void tables(const std::string& bank, int64_t stop) {
    loadTables({
        {"card", cardstest::kCardTable},
        {"exp", cardstest::expTable()},
        {"item", itemTable()},
        {"bankItem", bank},
        {"gift", "Id,Name,Quality\nkey,nstr,i8\n501,新春礼包,4\n"},
        {"coef",
         "Name,Param1,Param2\nstr,i32,i32\nBookChangeConsume,20,10\nActivityTimeStart,0,0\n"
         "ActivityItemExchangeTimeStop," +
             std::to_string(stop) + ",0\n"},
    });
  }
  static void bag(const std::vector<std::pair<int32_t, int32_t>>& items) { EquipmentFixture::bag(items); }
  static game::BankModel& model() { return game::ModenManager::getInstance().initBankModel(); }
  static game::ItemBagCtrl& ctrl() { return game::ItemBagCtrl::getInstance(); }
  static std::vector<std::string> suitNames() {
    std::vector<std::string> out;
    for (const auto& s : *model().getSuitList()) out.push_back(s->name());
    return out;
  }
  std::shared_ptr<game::ItemBagScreen> open(std::any data = {}) {
    game::CtrlRegistry::open(game::ItemBagCtrl::NAME, std::move(data));
    advance(200);
    auto s = std::dynamic_pointer_cast<game::ItemBagScreen>(nav->activeScreen());
    EXPECT_TRUE(s);
    return s;
  }
  // The row of the suit at index, laid out.
  static std::shared_ptr<game::ItemBagRender> row(const game::ItemBagScreen& s, int index) {
    s.list()->scrollToDisplayIndex(index);
    s.list()->validate();
    return std::dynamic_pointer_cast<game::ItemBagRender>(s.list()->itemRendererAt(index));
  }

  // Tables are read once a run: a fixture that wants others sets these in its constructor.
  std::string bank_ = kBankTable;
  int64_t stop_ = 1000000;
  std::unique_ptr<platform::DisplayRuntime> runtime;
  std::shared_ptr<game::GameNavigator> nav;
  peer::GamePeer server;
};

}  // namespace itembagtest
