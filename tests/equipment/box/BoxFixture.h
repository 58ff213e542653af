#pragma once
#include <memory>
#include <string>
#include <vector>

#include "../EquipmentFixture.h"
#include "equipment/EquipmentPutOnView.h"
#include "equipment/SingleEmptyBox.h"
#include "equipment/SingleEquipment.h"
#include "equipment/box/EquipmentBoxScreen.h"
#include "equipment/box/EquipmentBoxView.h"
#include "shell/events/GameDispatcher.h"

namespace equiptest {

// The box screen on a headless navigator, with cards 21 (purple, 106) and 22 (orange, 107) that may wear
// equipment beside the fixture's white and blue ones, at player level 65.
class BoxFixture : public EquipmentStage {
 protected:
  void SetUp() override {
    EquipmentStage::SetUp();
    if (HasFatalFailure()) return;
    fill({{11, 101}, {12, 103}, {21, 106}, {22, 107}});
    player().Player_Level = 65;
    player().Player_EquipGridNum = 10;
    player().Player_EquipPower = 50;
    player().Player_Money = 100;
  }
  std::shared_ptr<game::EquipmentBoxScreen> open() {
    box().openView();
    advance(300);
    auto s = std::dynamic_pointer_cast<game::EquipmentBoxScreen>(nav->activeScreen());
    EXPECT_TRUE(s);
    return s;
  }
  // The record the grid shows at a position.
  static platform::DataItem record(const game::EquipmentBoxScreen& s, int i) {
    return s.equipmentBoxView->grid()->dataProvider()->getItemAt(i);
  }
  static void click(const std::shared_ptr<game::EquipmentInfo>& item, int32_t pos) {
    game::GameDispatcher::getInstance().dispatch(game::SingleEquipment::CLICK, game::SingleEquipment::Click{item, pos});
  }
  // Waits for the server to hold n requests of that id.
  bool got(int32_t id, size_t n = 1) {
    return peer::pumpUntil([&] { return server.count(id) >= n; });
  }
  // True when exactly n requests of that id came before a marker sent now (the connection keeps the order).
  bool sentOnly(int32_t id, size_t n) {
    const size_t marks = server.count(670);
    protocal().callTech();
    if (!peer::pumpUntil([&] { return server.count(670) > marks; })) return false;
    return server.count(id) == n;
  }
};

}  // namespace equiptest
