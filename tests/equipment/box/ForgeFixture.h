#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../EquipmentFixture.h"
#include "DevPack.h"
#include "cards/FormationFixture.h"
#include "equipment/EquipmentBoxCtrl.h"
#include "equipment/EquipmentModel.h"
#include "equipment/EquipmentWiring.h"
#include "equipment/SingleEquipment.h"
#include "session/SessionFixture.h"
#include "session/SessionHooks.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "uikit/alert/Alert.h"
#include "uikit/settings/SystemCtrl.h"

namespace forgetest {

using peer::Body;
using peer::Bytes;

// The table writer's loader, reached from a fixture that is not a session fixture.
struct Tables : sessiontest::SessionFixture {
  using SessionFixture::loadTables;
};

// Refine rows 0-3 by quality (the fixture items are of quality 2, 3 and 6):
//   0: level 20, 10 | 20 diamonds, no protection, no gain;
//   1: level 25, 20 | 3, protection 0 | 2, +5 %;
//   2: level 70 (above the player's 60), +15 %;
//   3: level 20, the last row, +20 %.
inline const char* kForgeRushTable =
    "Id,PlayerLv,RushMoneyCount,PertectMoneyCount,Gain,DecomposePowerAdd,ShowInfo\n"
    "key,i16,i32a,i32a,i32a,i32a,nstr\n"
    "0,20,10|20|30|40|50|60,0|0|0|0|0|0,0|0|0|0|0|0,0|0|0|0|0|0,精炼到+1\n"
    "1,25,20|3|60|80|100|120,0|2|0|0|0|0,500|500|500|500|500|500,0|0|0|0|0|0,精炼到+2\n"
    "2,70,20|40|60|80|100|120,5|5|5|5|5|5,1500|1500|1500|1500|1500|1500,0|0|0|0|0|0,精炼到+3\n"
    "3,20,20|40|60|80|100|120,5|5|5|5|5|5,2000|2000|2000|2000|2000|2000,0|0|0|0|0|0,精炼到+4\n";

// Recast rolls: slot type 0 (the weapon 30001) rolls six attributes, type 1 (the helmet 30002) two, type 2 (the
// gloves 30003) none.
inline const char* kForgeRandTable =
    "Id,Type,MaxHP,PhysicalAttack,SpellAttack,PhysicalDefense,SpellDefense,Present,Dodge,Fatal,Ductility,Cure\n"
    "key,i8,i32,i32,i32,i32,i32,i32,i32,i32,i32,i32\n"
    "1,0,20,35,0,0,0,0,0,0,0,0\n"
    "2,0,0,0,50,65,0,0,0,0,0,0\n"
    "3,0,0,0,0,0,80,10,0,0,0,0\n"
    "4,1,10,0,0,0,0,0,0,0,0,0\n"
    "5,1,20,0,0,0,0,0,0,0,0,30\n";

// The box screen's headless stage over the dev pack (with the equipment files), the client connected to the
// scripted game server, the equipment wired over fixture tables; cards 11 and 12, a level 60 player.
class ForgeFixture : public cardstest::FormationFixture {
 protected:
  std::filesystem::path packFolder() override {
    static const std::filesystem::path dir =
        uikittest::writePackOnce("equipment-forge", [](const std::filesystem::path& root) {
          return devpack::writeFormationFiles(root) && devpack::writeEquipmentFiles(root);
        });
    return dir;
  }
  void SetUp() override {
    FormationFixture::SetUp();
    game::EquipmentWiring::install();
    loadForgeTables();
    fill({{11, 101}, {12, 103}});
    player().Player_Level = 60;
    player().Player_Money = 0;
    player().Player_Gold = 0;
    game::GameConfig::ISNEEDCHANGE = false;
    auto& sys = game::SystemCtrl::getInstance();
    sys.setPromptOne(false);
    sys.setPromptTwo(false);
    sys.setPromptThree(false);
    game::SessionHooks::instance().payforweb = [this] { ++pays; };
  }
  void TearDown() override {
    for (auto& v : views)
      if (!v->isDisposed()) {
        v->removeFromParent();
        v->dispose();
      }
    views.clear();
    game::Alert::close();
    game::GameConfig::ISNEEDCHANGE = false;
    FormationFixture::TearDown();
  }

  // The fixture tables, with blushMoney as the recast price (the config table is read once: set it before SetUp).
  void loadForgeTables() {
    Tables::loadTables({
        {"card", cardstest::kCardTable},
        {"exp", cardstest::expTable()},
        {"skill", "Id,Name,Attribute\nkey,nstr,i8\n201,斩,0\n202,火球,1\n"},
        {"equipment", equiptest::kEquipmentTable},
        {"equipRushCfg", kForgeRushTable},
        {"equipRandAttr", kForgeRandTable},
        {"config", "Name,Value\nstr,i32\nWeaponBlushMoney," + std::to_string(blushMoney) + "\n"},
    });
  }

  static game::EquipmentModel& model() { return game::ModenManager::getInstance().initEquipmentModel(); }
  static game::EquipmentBoxCtrl& box() { return game::EquipmentBoxCtrl::getInstance(); }

  // Items worn by card 11, as the sync list brings them; returns the records the model keeps.
  std::vector<std::shared_ptr<game::EquipmentInfo>> wear(const std::vector<equiptest::Item>& items) {
    std::vector<equiptest::Item> worn;
    for (auto i : items) {
      i.card = 11;
      i.pos = game::EquipmentModel::POS_WORN;
      worn.push_back(i);
    }
    dispatch(666, equiptest::sync(worn));
    std::vector<std::shared_ptr<game::EquipmentInfo>> out;
    for (const auto& i : items) out.push_back(box().getUserEquipData(static_cast<int32_t>(i.guid)));
    return out;
  }
  // A touch on an icon of that place, as the box screen's icons raise it.
  static void click(const std::shared_ptr<game::EquipmentInfo>& item, int32_t pos = game::EquipmentModel::POS_WORN) {
    game::GameDispatcher::getInstance().dispatch(game::SingleEquipment::CLICK, game::SingleEquipment::Click{item, pos});
  }
  template <class View>
  std::shared_ptr<View> open() {
    auto v = std::make_shared<View>(box());
    stage().addChild(v);
    views.push_back(v);
    return v;
  }
  void pressOk() {
    advance(400);
    press(game::Alert::okButton());
  }
  void pressCancel() {
    advance(400);
    press(game::Alert::cancelButton());
  }
  static std::string dialog() { return game::Alert::isOpen() ? game::Alert::message()->text() : std::string(); }

  int32_t blushMoney = 20;
  int pays = 0;
  std::vector<std::shared_ptr<platform::Sprite>> views;
};

}  // namespace forgetest
