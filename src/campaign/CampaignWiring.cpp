/*
 * Connects the campaign and tower classes to the registries and hook tables through which other
 * features reach them. install() hands over model factories, the tower message handler, screens,
 * controllers and tips, then fills the battle, card, town and session hooks with small lambdas.
 * Those lambdas hold no model or controller: each looks up its target when it is called, so data
 * is read at that moment. Calls travel from a feature through its hook table to the campaign, and
 * the results come back as plain values.
 */
#include "campaign/CampaignWiring.h"

#include "battle/BattleHooks.h"
#include "campaign/BarrierCtrl.h"
#include "campaign/BarrierModel.h"
#include "campaign/ProtocalTowerInfo.h"
#include "campaign/TowerModel.h"
#include "campaign/map/BarrierScreen2.h"
#include "campaign/map/PerfectBoxTips.h"
#include "campaign/tower/TowerListCtrl.h"
#include "campaign/tower/TowerListView.h"
#include "campaign/tower/TowerMopUpCtrl.h"
#include "campaign/tower/TowerMopupView.h"
#include "campaign/tower/TowerMoveCtrl.h"
#include "campaign/tower/TowerMoveScreen.h"
#include "cards/CardsHooks.h"
#include "session/SessionHooks.h"
#include "session/models/ModenManager.h"
#include "session/net/SMsgNo.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "town/TownHooks.h"
#include "uikit/tips/TipsBag.h"
#include "uikit/tips/TipsManager.h"

namespace game {

namespace {
// Looked up afresh on each call, so the hooks that use it never keep a reference to the model.
BarrierModel& barrier() { return ModenManager::getInstance().initBarrierModel(); }

// The three tower screens and their controllers; the climb is also the return after a tower fight and the
// town's tower gate.
void installTowers() {
  // Each factory makes a new screen object whenever it is called, while the controllers registered
  // below are shared instances.
  ScreenManager::registerScreen(ScreenManager::TOWER_MOVE, [] { return std::make_shared<TowerMoveScreen>(); });
  ScreenManager::registerScreen(ScreenManager::TOWER_LIST, [] { return std::make_shared<TowerListView>(); });
  ScreenManager::registerScreen(ScreenManager::TOWER_MOPUP, [] { return std::make_shared<TowerMopupView>(); });
  CtrlRegistry::add(TowerMoveCtrl::NAME, [](const std::any& data) { TowerMoveCtrl::getInstance().openView(data); });
  CtrlRegistry::add(TowerListCtrl::NAME, [](const std::any& data) { TowerListCtrl::getInstance().openView(data); });
  CtrlRegistry::add(TowerMopUpCtrl::NAME, [](const std::any& data) { TowerMopUpCtrl::getInstance().openView(data); });
  // Copies the two texts into the battle side's own struct of the same name, so the battle code
  // needs no type from the tower model. The texts depend on the tower and layer chosen at the time
  // of the call.
  BattleHooks::instance().getTowerInfoDes = [] {
    const TowerInfoDes des = ModenManager::getInstance().initTowerModel().getTowerInfoDes();
    return BattleHooks::TowerInfoDes{des.layer, des.level};
  };
}
}  // namespace

void CampaignWiring::install() {
  auto& models = ModenManager::getInstance();
  models.provide<BarrierModel>([] { return std::make_unique<BarrierModel>(); });
  models.provide<TowerModel>([] { return std::make_unique<TowerModel>(); });
  // Passes the shared handler itself, not a factory; its init() supplies the readers for the tower
  // messages.
  SMsgNo::install("ProtocalTowerInfo", ProtocalTowerInfo::getInstance());

  CtrlRegistry::add(BarrierCtrl::NAME, [](const std::any& data) { BarrierCtrl::getInstance().openView(data); });
  // Opens by name through the registry, so it relies on the controller entry added just above.
  SessionHooks::instance().openBarrier = [] { CtrlRegistry::open(BarrierCtrl::NAME); };
  ScreenManager::registerScreen(ScreenManager::BARRIER_SCREEN, [] { return std::make_shared<BarrierScreen2>(); });
  TipsManager::getIns().registerView(PerfectBoxTips::PERFECTBOX_TIPS,
                                     [](const std::any& data) -> platform::DisplayObjectPtr {
                                       // The pointer form of any_cast gives null for a payload of
                                       // another type instead of throwing, so a tip asked for with
                                       // the wrong data yields no view. The type must match
                                       // exactly; nothing is converted.
                                       const auto* d = std::any_cast<PerfectBoxTips::Data>(&data);
                                       if (!d) return nullptr;
                                       auto tip = std::make_shared<PerfectBoxTips>();
                                       tip->setData(*d);
                                       return tip;
                                     });
  TipsManager::getIns().registerView(BarrierRewardTips::BARRIER_TIPS,
                                     [](const std::any& data) -> platform::DisplayObjectPtr {
                                       // Here the payload is a bare number, not a struct. One that
                                       // cannot be read as a number yields no view.
                                       auto id = TipsBag::number(data);
                                       if (!id) return nullptr;
                                       auto tip = std::make_shared<BarrierRewardTips>();
                                       tip->setBarrierTips(static_cast<int32_t>(*id));
                                       return tip;
                                     });

  auto& battle = BattleHooks::instance();
  // The hook takes the kind first and the model takes the list first. The list is stored before
  // the event goes out, so listeners that read the model find the new entries.
  battle.setEnterNumList = [](int32_t kind, std::vector<std::string> list) {
    barrier().setEnterNumList(std::move(list), kind);
    barrier().dispatchEventWith(BarrierModel::MISSION_INFO_UPDATE);
  };
  battle.cooldown = [](int64_t ms) { barrier().setCooldown(ms); };
  battle.selectBoxChange = [] { barrier().dispatchEventWith(BarrierModel::Select_Box_Change); };
  battle.curFubenIsAuto = [] { return barrier().curFubenIsAuto; };
  battle.setCurFubenIsAuto = [](bool on) { barrier().curFubenIsAuto = on; };
  battle.selectBarrier = [] { return barrier().getSelectBarrier(); };
  battle.isWanShen = [](int32_t stageId) { return barrier().isWanShen(stageId); };
  battle.checkStamina = [](int32_t stamina) { return BarrierCtrl::getInstance().checkStamina(stamina); };
  // Names the campaign controller as the caller of the bag check; the hook itself takes no
  // argument.
  battle.checkBag = [] { return BarrierCtrl::getInstance().checkBag(BarrierCtrl::NAME); };
  battle.checkLead = [](int32_t formationType) { return BarrierCtrl::getInstance().checkLead(formationType); };
  battle.checkEnterNum = [] { return BarrierCtrl::getInstance().checkEnterNum(); };
  // The three tower numbers differ in kind: a floor id, a layer, and the floors cleared in that
  // layer. In layer 3 of the first tower with 7 floors cleared they are 108, 3 and 7.
  battle.towerNextLevel = [] { return ModenManager::getInstance().initTowerModel().getnextLevel(); };
  battle.towerNowLevel = [] { return ModenManager::getInstance().initTowerModel().getNowLevel(); };
  battle.towerCurrenBarrier = [] { return ModenManager::getInstance().initTowerModel().getCurrenBarrier(); };
  // The level given here is sent as the floor id, so it belongs to the numbering of
  // towerNextLevel, not that of towerNowLevel.
  battle.battleTower = [](int32_t level) { ProtocalTowerInfo::getInstance().BattleTower(level); };

  auto& cards = CardsHooks::instance();
  cards.getSelectBarrier = [] { return barrier().getSelectBarrier(); };
  cards.checkCooling = [] { return barrier().checkCooling(); };

  auto& town = TownHooks::instance();
  // The model answers with a state; any state other than HAS_PASS reaches the town as false.
  town.isPassBarrier = [](int32_t difficulty, int32_t index) {
    return barrier().isPassBarrier(difficulty, index) == BarrierModel::HAS_PASS;
  };
  town.isPassFuben = [](int32_t difficulty, int32_t index) {
    return barrier().isPassFuben(difficulty, index) == BarrierModel::HAS_PASS;
  };

  // Also fills the battle hook getTowerInfoDes, which is not among those set above.
  installTowers();
}

}  // namespace game
