/*
 * Opens the climb screen and decides whether a tower fight may start. battleTower runs its checks
 * in order and stops at the first that fails; when all pass, it requests the battle report.
 * checkRevive can take over and request the same report itself after a purchase.
 */
#include "campaign/tower/TowerMoveCtrl.h"

#include "battle/BattleSceneCtrl.h"
#include "campaign/BarrierModel.h"
#include "campaign/ProtocalTowerInfo.h"
#include "campaign/TowerModel.h"
#include "cards/CardListCtrl.h"
#include "cards/CardsHooks.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "shell/screens/ScreenManager.h"
#include "tables/info/CoefInfo.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/settings/SystemCtrl.h"

namespace game {

TowerMoveCtrl& TowerMoveCtrl::getInstance() { return platform::Singleton<TowerMoveCtrl>::getInstance(); }

TowerMoveCtrl::TowerMoveCtrl() { m_moduleName = ScreenManager::TOWER_MOVE; }

TowerModel& TowerMoveCtrl::model() const { return ModenManager::getInstance().initTowerModel(); }

void TowerMoveCtrl::openView(std::any pdata) { AModuleCtrl::openView(std::move(pdata)); }

void TowerMoveCtrl::battleTower() {
  auto& barrier = ModenManager::getInstance().initBarrierModel();
  if (barrier.checkBag()) {
    Alert::show(lan(KeyWord::StrId_Battle_bagFull), "提示", 0);
    CardListCtrl::getInstance().preScreen(NAME);
    CardsHooks::fire(CardsHooks::instance().strengthPreScreen, std::string(NAME));
    return;
  }
  if (barrier.checkCooling()) {
    MessageCtrl::getInstance().showMessage(COOLING_TOAST, 1);
    return;
  }
  if (checkRevive()) return;
  requestTowerReport();
}

// A missing table row is logged and priced at 0 instead of stopping the purchase.
int32_t TowerMoveCtrl::revivePrice() {
  const CsvRowPtr coef = CoefInfo::getRecord("Tower_BuyReviveTimes");
  if (!coef) platform::log::warn("no coef row Tower_BuyReviveTimes; the revive price reads 0");
  return coef ? static_cast<int32_t>(coef->getInt("Csv_Param1")) : 0;
}

bool TowerMoveCtrl::checkRevive() {
  // Slot 10 counts the revives used: 2 leaves one and the fight goes on, 3 leaves none and the
  // purchase begins.
  const int32_t left = REVIVES - TowerModel::at(model().messageTower(), 10);
  if (left > 0) return false;
  const int32_t price = revivePrice();
  // Captures nothing and looks the singletons up when run, so it doesn't depend on anything local
  // while the alert waits.
  auto buy = [] {
    ProtocalTowerInfo::getInstance().buyReviveTimes();
    TowerMoveCtrl::getInstance().requestTowerReport();
  };
  if (!SystemCtrl::getInstance().detectionConsumerTips(price))
    buy();
  else
    Alert::show(lan(1627, price), "提示", 0, buy, {}, lan(440), lan(437));
  // Also true while the alert is still open: battleTower must stop here, since buy requests the
  // fight once confirmed.
  return true;
}

void TowerMoveCtrl::requestTowerReport() { BattleSceneCtrl::getInstance().requestReport({}, 2); }

}  // namespace game
