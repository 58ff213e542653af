/*
 * Controls the formation screen and starts the campaign fight through the functions in CardsHooks.
 * The return target lives in preScreen_, which openView clears, so a caller has to set it after
 * opening the screen. Formation data is read from the shared CardLayoutModel.
 */
#include "cards/CardLayoutCtrl.h"

#include "cards/CardLayoutModel.h"
#include "cards/CardPartModen.h"
#include "cards/CardsHooks.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "tables/info/BuffInfo.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

CardLayoutCtrl& CardLayoutCtrl::getInstance() { return platform::Singleton<CardLayoutCtrl>::getInstance(); }

CardLayoutCtrl::CardLayoutCtrl() { m_moduleName = ScreenManager::CARDLAYOUT_SCREEN; }

CardLayoutModel& CardLayoutCtrl::getModen() { return ModenManager::getInstance().initCardLayoutModel(); }

void CardLayoutCtrl::openView(std::any pdata) {
  preScreen_.clear();
  AModuleCtrl::openView(std::move(pdata));
}

void CardLayoutCtrl::gotoPreScreen() {
  if (preScreen_.empty())
    CtrlRegistry::open("MainUICtrl");
  else
    CtrlRegistry::open(preScreen_);
}

bool CardLayoutCtrl::postData() {
  auto& hooks = CardsHooks::instance();
  // With no checkCooling hook set, nothing refuses the start.
  if (hooks.checkCooling && hooks.checkCooling()) return false;
  CardsHooks::fire(hooks.requestUseAssist);
  // The report carries a null row when no hook supplies the selected stage.
  CardsHooks::fire(hooks.requestReport, hooks.getSelectBarrier ? hooks.getSelectBarrier() : CsvRowPtr(), 0);
  return true;
}

CsvRowPtr CardLayoutCtrl::getCardLeadSkill() {
  // Guid 0 covers an empty formation 0 and a null first entry; a guid the card model does not know
  // is caught further down.
  const double guid = getModen().getLeadGuidByType(0);
  if (guid == 0) {
    MessageCtrl::getInstance().showMessage("没上阵卡牌");
    return nullptr;
  }
  auto card = ModenManager::getInstance().initCardPartModel().getCardByGuid(guid);
  if (!card) {
    MessageCtrl::getInstance().showMessage("没上阵队长");
    return nullptr;
  }
  return BuffInfo::getRecord(card->Card_CaptainSkill);
}

}  // namespace game
