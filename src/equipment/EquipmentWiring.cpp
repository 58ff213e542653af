/*
 * Registers the equipment and item bag features with the session, card, screen and tips registries
 * in one pass. Models and screens go in as factories, and the controller and card hooks look up
 * their singleton or model when they are called. The two message handler classes differ: their
 * instances are fetched while install runs.
 */
#include "equipment/EquipmentWiring.h"

#include "cards/CardsHooks.h"
#include "equipment/EquipInfoView.h"
#include "equipment/EquipmentBoxCtrl.h"
#include "equipment/EquipmentCtrl.h"
#include "equipment/EquipmentModel.h"
#include "equipment/EquipmentScreen.h"
#include "equipment/EquipmentTipsView.h"
#include "equipment/ProtocalEquipmentSystem.h"
#include "equipment/SingleEquipment.h"
#include "equipment/itembag/BankModel.h"
#include "equipment/itembag/ItemBagCtrl.h"
#include "equipment/itembag/ItemBagScreen.h"
#include "equipment/itembag/ProtocalItemInfo.h"
#include "equipment/box/EquipmentBoxScreen.h"
#include "session/SessionHooks.h"
#include "session/models/ModenManager.h"
#include "session/net/SMsgNo.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "uikit/tips/TipsManager.h"

namespace game {

void EquipmentWiring::install() {
  ModenManager::getInstance().provide<EquipmentModel>([] { return std::make_unique<EquipmentModel>(); });
  SMsgNo::install("ProtocalEquipmentSystem", ProtocalEquipmentSystem::getInstance());
  CtrlRegistry::add(EquipmentCtrl::NAME, [](const std::any& data) { EquipmentCtrl::getInstance().openView(data); });
  ScreenManager::registerScreen(ScreenManager::EQUIPMENT_SCREEN, [] { return std::make_shared<EquipmentScreen>(); });
  ScreenManager::registerScreen(ScreenManager::EQUIPMENT_BOX_SCREEN,
                                [] { return std::make_shared<EquipmentBoxScreen>(); });

  auto& cards = CardsHooks::instance();
  cards.checkCardHasEquip = [](double guid) { return EquipmentBoxCtrl::getInstance().checkCardHasEquip(guid); };
  // The model is asked for on each call and not captured, so the hook holds no reference of its
  // own to it.
  cards.userEquipByCard = [](double guid) {
    return ModenManager::getInstance().initEquipmentModel().getUserEquipDataByCardID(guid);
  };
  // The declared return type lets both the new icon and the null result convert to the base
  // pointer. A null record gives a null object, so the caller has to expect one.
  cards.singleEquipment = [](const std::shared_ptr<EquipmentInfo>& equip) -> platform::DisplayObjectPtr {
    return equip ? std::make_shared<SingleEquipment>(equip) : nullptr;
  };
  // The card detail opens the popup of a worn item without buttons.
  cards.equipInfoView = [](const std::shared_ptr<EquipmentInfo>& equip) -> platform::DisplayObjectPtr {
    return equip ? std::make_shared<EquipInfoView>(equip, 1, false) : nullptr;
  };
  // Every call builds a fresh view. Data that is not an EquipmentTipsView::Data still yields a
  // view, but one without any lines.
  TipsManager::getIns().registerView(TipsManager::EQUIP_TIPS, [](const std::any& data) -> platform::DisplayObjectPtr {
    auto view = std::make_shared<EquipmentTipsView>();
    view->setData(data);
    return view;
  });
  // The hook passes the card by reference while the controller takes a pointer, so the pointer is
  // never null here.
  SessionHooks::instance().checkEquipRecast = [](Card& card) {
    EquipmentBoxCtrl::getInstance().checkEquipRecast(&card);
  };
  ModenManager::getInstance().provide<BankModel>([] { return std::make_unique<BankModel>(); });
  SMsgNo::install("ProtocalItemInfo", ProtocalItemInfo::getInstance());
  CtrlRegistry::add(ItemBagCtrl::NAME, [](const std::any& data) { ItemBagCtrl::getInstance().openView(data); });
  ScreenManager::registerScreen(ScreenManager::GOODS_SCREEN, [] { return std::make_shared<ItemBagScreen>(); });
}

}  // namespace game
