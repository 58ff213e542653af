/*
 * Gives the equipment tests small tables with easily computed numbers, a builder for sync message
 * bodies, and two fixtures. EquipmentFixture wires the feature over those tables and fills two
 * cards; a test then dispatches a body from sync() and reads the outcome through model(), box()
 * and slot(). EquipmentStage adds a display without drawing, a navigator and a connected scripted
 * server, for tests that need screens or requests. The model and the controllers are singletons,
 * so what one step leaves in them is seen by the next.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "campaign/CampaignFixture.h"
#include "cards/CardsHooks.h"
#include "equipment/EquipmentBoxCtrl.h"
#include "equipment/EquipmentCtrl.h"
#include "equipment/EquipmentModel.h"
#include "equipment/EquipmentWiring.h"
#include "equipment/ProtocalEquipmentSystem.h"
#include "peer/GamePeer.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/render/NullRenderer.h"
#include "session/models/ItemPartModen.h"
#include "session/records/Card.h"
#include "session/records/EquipmentInfo.h"
#include "session/records/PlayerCtrl.h"
#include "shell/root/GameNavigator.h"
#include "shell/startup/Global.h"

namespace equiptest {

using cardstest::CardSpec;
using peer::Body;
using peer::Bytes;

// Items: 30001 green weapon (physical attack 100, growth 2.5 a level; spell growth without a base), 30002 blue
// helmet (HP 100), 30003 red gloves (HP 100, physical attack 40), 30004 white boots (cure 10), 30005 grey
// weapon (physical attack 10). Refine levels: 0 no gain, 1 +5 %, 2 +15 %.
inline const char* kEquipmentTable =
    "ID,Name,Quality,Type,ResourceId,MaxLevel,Power,MaxHP,PhysicalAttack,SpellAttack,PhysicalDefense,SpellDefense,"
    "Present,Dodge,Fatal,Ductility,Cure,GrowMaxHP,GrowPhysicalAttack,GrowSpellAttack,GrowPhysicalDefense,"
    "GrowSpellDefense,GrowPresent,GrowDodge,GrowFatal,GrowDuctility,GrowCure\n"
    "key,nstr,i8,i8,str,i16,i32,i32,i32,i32,i32,i32,i32,i32,i32,i32,i32,i32,i32,i32,i32,i32,i32,i32,i32,i32,i32\n"
    "30001,绿剑,2,0,equip_2_1,20,10,0,100,0,0,0,0,0,0,0,0,0,25000,5000,0,0,0,0,0,0,0\n"
    "30002,蓝盔,3,1,equip_3_2,20,10,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
    "30003,红手,6,2,equip_6_3,20,10,100,40,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
    "30004,白靴,1,5,equip_1_6,20,10,0,0,0,0,0,0,0,0,0,10,0,0,0,0,0,0,0,0,0,0\n"
    "30005,灰剑,0,0,equip_0_1,20,10,0,10,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";
// Gains are in ten-thousandths: 500 is 5 %, 1500 is 15 %. The lists hold six entries, picked by
// item quality, and quality 0 has none. Rows end at refine level 2, so a higher level finds no
// row.
inline const char* kRushTable =
    "Id,PlayerLv,RushMoneyCount,PertectMoneyCount,Gain,DecomposePowerAdd,ShowInfo\n"
    "key,i16,i32a,i32a,i32a,i32a,nstr\n"
    "0,20,10|20|30|40|50|60,0|0|0|0|0|0,0|0|0|0|0|0,0|0|0|0|0|0,+1\n"
    "1,25,20|40|60|80|100|120,0|0|0|0|0|0,500|500|500|500|500|500,0|0|0|0|0|0,+2\n"
    "2,30,20|40|60|80|100|120,0|0|0|0|0|0,1500|1500|1500|1500|1500|1500,0|0|0|0|0|0,+3\n";

// One equipment sync record.
struct Item {
  uint32_t id = 30001;
  // Unsigned as on the wire, so tests can set the top bit. The model holds guids as int32_t, where
  // such a guid is negative.
  uint32_t guid = 1;
  // Guid of the wearing card, 0 for an item that no card wears.
  int32_t card = 0;
  int32_t level = 1;
  uint32_t power = 0;
  int32_t lock = 0;
  // 1 is the workshop's output, 2 the box, 3 worn by a card.
  int32_t pos = 2;
  int32_t index = 0;
  // Stat of the recast value: 1 HP, 2 physical attack, 3 spell attack, 0 for no recast.
  int32_t attrType = 0;
  uint32_t recastVal = 0;
  int32_t rushLevel = 0;

  // Field order and widths are the wire format, 33 bytes a record. Tests cut or extend these bytes
  // to make bad bodies, so a change here shifts what they check. The i32 after the card is 0 in
  // all records built here.
  Bytes bytes() const {
    Body b;
    b.u32(id).u32(guid).i32(card).i32(0).i8(level).u32(power).i8(lock).i8(pos).i8(index).i8(attrType);
    b.u32(recastVal).i32(rushLevel);
    return b.bytes();
  }
};

// A u32 count, then the records back to back. The count follows from the list, so a body whose
// count lies has to be put together by hand.
inline Bytes sync(const std::vector<Item>& items) {
  Body b;
  b.u32(static_cast<uint32_t>(items.size()));
  for (const auto& i : items) b.raw(i.bytes());
  return b.bytes();
}

// The features below equipment with equipment wired over the fixture tables; cards 11 (physical skill) and 12
// (spell skill).
class EquipmentFixture : public campaigntest::CampaignFixture {
 protected:
  void SetUp() override {
    // The base fixture comes first, then the equipment wiring, then the tables and cards that the
    // tests rely on.
    CampaignFixture::SetUp();
    game::EquipmentWiring::install();
    loadTables({
        {"card", cardstest::kCardTable},
        {"exp", cardstest::expTable()},
        {"skill", "Id,Name,Attribute\nkey,nstr,i8\n201,斩,0\n202,火球,1\n"},
        {"item", "ItemId,Name,Quality\nkey,nstr,i8\n20802,铁锤,1\n"},
        {"equipment", kEquipmentTable},
        {"equipRushCfg", kRushTable},
        {"config", "Name,Value\nstr,i32\nJumpEquipmentNpc4,50\n"},
    });
    fill({{11, 101}, {12, 103}});
    // Ten open box cells. Tests of a full box lower this number.
    player().Player_EquipGridNum = 10;
  }

  static game::EquipmentModel& model() { return game::ModenManager::getInstance().initEquipmentModel(); }
  static game::EquipmentBoxCtrl& box() { return game::EquipmentBoxCtrl::getInstance(); }
  static game::ProtocalEquipmentSystem& protocal() { return game::ProtocalEquipmentSystem::getInstance(); }
  // Sets the bag's contents by dispatching message 221 locally: a count, then an item id and an
  // amount for each pair. No server is needed.
  static void bag(const std::vector<std::pair<int32_t, int32_t>>& items) {
    Body b;
    b.i32(static_cast<int32_t>(items.size()));
    for (auto [id, n] : items) b.i32(id).u32(static_cast<uint32_t>(n));
    game::Order o(b.bytes());
    // The body bytes carry no message id, so it is set on the order before dispatching.
    o.MsgId = 221;
    game::GameController::getInstance().dispatchMessageData(o);
  }

  // Guids in list order, as the model holds them: 0x80000005 comes out as a negative number.
  static std::vector<int32_t> guidsOf(const game::EquipmentModel::EquipList& list) {
    std::vector<int32_t> out;
    for (const auto& e : list) out.push_back(e->guid);
    return out;
  }
  // The item in a card's slot, null when empty.
  std::shared_ptr<game::EquipmentInfo> slot(double cardGuid, size_t type) {
    auto c = card(cardGuid);
    // Slots are indexed by item type. An unknown card, a card without a slot array and an array
    // too short for the type all read as an empty slot.
    if (!c || !c->Card_Equipment_Array || c->Card_Equipment_Array->size() <= type) return nullptr;
    return (*c->Card_Equipment_Array)[type];
  }
};

// The fixture's features on a headless navigator, connected to a scripted server.
class EquipmentStage : public EquipmentFixture {
 protected:
  void SetUp() override {
    EquipmentFixture::SetUp();
    // The null renderer keeps the display tree working without a window.
    runtime = std::make_unique<platform::DisplayRuntime>(std::make_shared<platform::NullRenderer>());
    runtime->attach(app());
    nav = std::make_shared<game::GameNavigator>();
    // The navigator is made global before it joins the stage, so code that runs on being added can
    // already find it.
    game::Global::navigator = nav;
    runtime->stage()->addChild(nav);
    ASSERT_TRUE(cardstest::connectTo(server));
  }
  void TearDown() override {
    // The global reference is dropped before the base tears down, and the display runtime goes
    // after it, so the runtime is still there while the base cleans up.
    game::Global::navigator.reset();
    EquipmentFixture::TearDown();
    runtime.reset();
  }

  peer::GamePeer server;
  std::unique_ptr<platform::DisplayRuntime> runtime;
  std::shared_ptr<game::GameNavigator> nav;
};

}  // namespace equiptest
