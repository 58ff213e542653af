#include "equipment/EquipmentWiring.h"

#include "cards/CardsHooks.h"
#include "equipment/EquipmentBoxCtrl.h"
#include "equipment/EquipmentModel.h"
#include "equipment/ProtocalEquipmentSystem.h"
#include "session/SessionHooks.h"
#include "session/models/ModenManager.h"
#include "session/net/SMsgNo.h"

namespace game {

void EquipmentWiring::install() {
  ModenManager::getInstance().provide<EquipmentModel>([] { return std::make_unique<EquipmentModel>(); });
  SMsgNo::install("ProtocalEquipmentSystem", ProtocalEquipmentSystem::getInstance());

  auto& cards = CardsHooks::instance();
  cards.checkCardHasEquip = [](double guid) { return EquipmentBoxCtrl::getInstance().checkCardHasEquip(guid); };
  cards.userEquipByCard = [](double guid) {
    return ModenManager::getInstance().initEquipmentModel().getUserEquipDataByCardID(guid);
  };
  SessionHooks::instance().checkEquipRecast = [](Card& card) {
    EquipmentBoxCtrl::getInstance().checkEquipRecast(&card);
  };
}

}  // namespace game
