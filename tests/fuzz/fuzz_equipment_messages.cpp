// The readers of the equipment sync list (666), a moved item (667) and the box order (672) over arbitrary
// bodies, against a small equipment table, with the stat sums of a card wearing what the lists left. The first
// byte picks the reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "AtMessageBoundary.h"
#include "cards/CardsWiring.h"
#include "equipment/EquipmentBoxCtrl.h"
#include "equipment/EquipmentModel.h"
#include "equipment/EquipmentWiring.h"
#include "equipment/ProtocalEquipmentSystem.h"
#include "platform/codec/Zip.h"
#include "platform/core/Log.h"
#include "session/models/ModenManager.h"
#include "session/net/Order.h"
#include "session/records/Card.h"
#include "tables/csv/CsvManager.h"
#include "tables/writer/TableSource.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::log::setLevel(platform::log::Level::Error);
  game::CardsWiring::install();
  game::EquipmentWiring::install();
  const std::string equipment =
      "ID,Quality,Type,MaxHP,PhysicalAttack,GrowPhysicalAttack\nkey,i8,i8,i32,i32,i32\n"
      "1,2,0,100,100,25000\n2,6,5,2147483647,2147483647,2147483647\n3,3,9,10,10,0\n";
  const std::string rush = "Id,Gain\nkey,i32a\n0,0|0|0|0|0|0\n1,500|500|500|500|500|2147483647\n";
  platform::codec::ZipWriter zip;
  for (const auto& [name, text] : {std::pair{"equipment", equipment}, std::pair{"equipRushCfg", rush}}) {
    auto source = game::TableSource::parse(text, name, nullptr);
    if (source) zip.add(std::string(name) + ".csv", game::writeBinTable(*source));
  }
  platform::ByteArray bytes(zip.finish());
  game::CsvManager::Instance().configData(bytes);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  auto& equip = game::ProtocalEquipmentSystem::getInstance();
  auto& model = game::ModenManager::getInstance().initEquipmentModel();
  game::Order body(data + 1, size - 1);
  fuzz::atMessageBoundary([&] {
    switch (data[0] % 3) {
      case 0:
        equip.backEquipSync(body);
        break;
      case 1:
        equip.backEquipDrag(body);
        break;
      default:
        equip.backEquipSort(body);
        break;
    }
  });
  // A card wearing what the lists hold, for the sums.
  game::Card card;
  for (const auto& e : model.userEquipData) card.Card_Equipment_Array->push_back(e);
  for (const auto& e : model.equipmentData) card.Card_Equipment_Array->push_back(e);
  game::EquipmentBoxCtrl::getInstance().checkEquipRecast(&card);
  if (model.guidArr.size() > 256) {
    model.outputEquipData.clear();
    model.equipmentData.clear();
    model.userEquipData.clear();
    model.guidArr.clear();
  }
  return 0;
}
