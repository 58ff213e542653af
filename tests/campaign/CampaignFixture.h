/*
 * Builds the world the campaign tests run in: the card fixture's world plus generated stage and
 * tower tables, a player with known values, and a settings store in a temporary directory. SetUp
 * points the file layer at that directory before it wires the modules and loads the tables. The
 * static helpers look their singletons up again at each call, so they still work after relaunch
 * has reset them; a reference a test took earlier does not. Recorded hooks append their names to
 * one shared list, which a relaunch leaves as it is.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleWiring.h"
#include "campaign/BarrierCtrl.h"
#include "campaign/BarrierModel.h"
#include "campaign/CampaignHooks.h"
#include "campaign/CampaignWiring.h"
#include "campaign/TowerModel.h"
#include "cards/CardsFixture.h"
#include "platform/controls/Button.h"
#include "platform/io/Files.h"
#include "session/records/PlayerCtrl.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/settings/CookiesManager.h"
#include "shell/settings/CookiesType.h"
#include "support/Paths.h"
#include "uikit/alert/Alert.h"
#include "uikit/notify/MessageCtrl.h"

namespace campaigntest {

using cardstest::CardSpec;
using peer::Body;
using peer::Bytes;

// Normal dungeons 1000 (stages at index 0-2) and 1001 (3-5), then 1002 to 1014 of one stage each (6-18); elite
// 1100 (0, 1) and 1101 (2); hell 1200 (0) and 1201 (1); one world stage.
inline std::string barrierTable() {
  std::string t =
      "Id,Type,Index,InstanceId,Difficulty,Name,SubName,Level,Stamina\n"
      "key,i8,i16,i32,i8,nstr,nstr,i16,i16\n";
  // Type and Level are 1 in every row. The dungeon id also ends the name, so stage 10103 of
  // dungeon 1101 is named 副本1101.
  auto row = [&t](int id, int index, int dungeon, int difficulty, int stamina) {
    t += std::to_string(id) + ",1," + std::to_string(index) + "," + std::to_string(dungeon) + "," +
         std::to_string(difficulty) + ",副本" + std::to_string(dungeon) + ",第" + std::to_string(index) + "关,1," +
         std::to_string(stamina) + "\n";
  };
  // The index runs on across dungeons, since player progress is one number per difficulty: i = 5
  // gives stage 10006, the last of dungeon 1001, i = 6 gives 10007 in dungeon 1002, and i = 18
  // gives 10019 in 1014.
  for (int i = 0; i < 19; ++i) row(10001 + i, i, i < 3 ? 1000 : i < 6 ? 1001 : 1000 + i - 4, 1, 6);
  row(10101, 0, 1100, 2, 10);
  row(10102, 1, 1100, 2, 10);
  row(10103, 2, 1101, 2, 10);
  row(10201, 0, 1200, 5, 15);
  row(10202, 1, 1201, 5, 15);
  row(10301, 0, 1300, 3, 0);
  return t;
}

// Trial floors 1-60 and purgatory floors 1031-1040.
inline std::string towerTable() {
  std::string t = "Id,MapId,MonsterGroup1,MonsterGroup3\nkey,i32,i32a,i32a\n";
  // The trailing comma leaves MonsterGroup3 empty but keeps the column count. Ids 61 to 1030 and
  // 1041 upwards have no row, which the tests of missing floors rely on.
  for (int id = 1; id <= 60; ++id) t += std::to_string(id) + ",1000,110,\n";
  for (int id = 1031; id <= 1040; ++id) t += std::to_string(id) + ",1001,110,\n";
  return t;
}

// The card side's world with the campaign wired, the stage and tower tables, a player record, a settings store
// of its own and every campaign hook recorded.
class CampaignFixture : public cardstest::CardsFixture {
 protected:
  void SetUp() override {
    CardsFixture::SetUp();
    platform::Files::instance().setStorageDir(storage.path());
    wire();
    loadTables({
        {"card", cardstest::kCardTable},
        {"exp", "Level,BagSize\nkey,i16\n1,3\n34,3\n"},
        {"coef", "Name,Param1\nstr,i32\nShop_BuyStamina,25\n"},
        {"barrier", barrierTable()},
        {"tower", towerTable()},
    });
    auto& p = player();
    p.Player_Level = 1;
    p.Player_Stamina = 100;
    p.Player_Leadership = 100;
  }
  void TearDown() override {
    // A dialog left open by a test is closed while its world still stands.
    game::Alert::close();
    CardsFixture::TearDown();
  }
  // What the installs of a launch do.
  void wire() {
    game::CardsWiring::install();
    game::BattleWiring::install();
    game::CampaignWiring::install();
    auto& h = game::CampaignHooks::instance();
    // The recorders go in after the installs, so nothing an install sets can replace them.
    game::CtrlRegistry::add("HelpBattleFctrl", [this](const std::any&) { calls.emplace_back("HelpBattleFctrl"); });
    h.updateDailyCount = [this] { calls.emplace_back("updateDailyCount"); };
  }
  // A new launch on the same settings store, at the same wall time.
  void relaunch() {
    // The wall time is read before the reset, which does away with the clock, and is then set on
    // the new one. Without it, stored cooldown ends could not be compared with the time before.
    // The tables and player values of SetUp are not set again here.
    const int64_t wall = clock->wallMs();
    platform::resetSingletonsForTests();
    clock = &platform::App::instance().useManualClock();
    clock->setWallMs(wall);
    platform::Files::instance().setStorageDir(storage.path());
    installHooks();
    wire();
  }

  static game::Player& player() { return game::PlayerCtrl::getInstance().playerData; }
  static game::BarrierModel& barrier() { return game::ModenManager::getInstance().initBarrierModel(); }
  static game::TowerModel& tower() { return game::ModenManager::getInstance().initTowerModel(); }
  static game::CsvRowPtr stage(int id) { return game::CsvManager::Instance().barrierCsv().getRecord(id); }
  static int64_t nowSeconds() { return platform::App::instance().wallNow() / 1000; }

  static std::vector<int64_t> ids(const std::vector<game::CsvRowPtr>& rows) {
    std::vector<int64_t> out;
    // The key column is headed Id in the tables but read back as Csv_Id.
    for (const auto& r : rows) out.push_back(r->getInt("Csv_Id"));
    return out;
  }
  // The text of the open dialog, "" when none is open.
  static std::string dialog() { return game::Alert::isOpen() ? game::Alert::message()->text() : std::string(); }
  static void press(const std::shared_ptr<platform::Button>& b) {
    // A failed assertion leaves this helper alone; the calling test runs on.
    ASSERT_TRUE(b);
    platform::Event e(platform::Button::TRIGGERED);
    b->dispatchEvent(e);
  }
  // Centre toasts shown or waiting.
  static std::vector<std::string> toasts() {
    std::vector<std::string> out;
    auto box = game::MessageCtrl::getInstance().messageBox();
    for (const auto* list : {&box->shown(), &box->queue()})
      for (const auto& t : *list) out.push_back(t);
    return out;
  }
  static bool toasted(const std::string& text) {
    for (const auto& t : toasts())
      if (t.find(text) != std::string::npos) return true;
    return false;
  }

  testsupport::TempDir storage;
  std::vector<std::string> calls;
};

}  // namespace campaigntest
