/*
 * Opens the camp war screen and, when asked, tells the server that the player enters. openView
 * unpacks the flag for toggleCampBattleView, which opens the screen only while isPop is false;
 * dispose clears isPop so that it can open again.
 */
#include "campwar/campwar/CampWarCtrl.h"

#include "arena/ArenaModel.h"
#include "campwar/campwar/CampWarModel.h"
#include "campwar/campwar/ProtocalCampBattle.h"
#include "platform/core/Singleton.h"
#include "shell/screens/ScreenManager.h"
#include "tables/text/KeyWord.h"

namespace game {

CampWarCtrl& CampWarCtrl::instance() { return platform::Singleton<CampWarCtrl>::getInstance(); }

CampWarCtrl::CampWarCtrl() { m_moduleName = ScreenManager::CAMP_WAR_SCREEN; }

void CampWarCtrl::openView(std::any data) {
  // The pointer form of any_cast gives null for empty data or another type instead of throwing,
  // and that counts as false.
  const bool* enter = std::any_cast<bool>(&data);
  toggleCampBattleView(enter && *enter);
}

void CampWarCtrl::toggleCampBattleView(bool enter) {
  ArenaModel::ArenaTypeName = lan(1339);
  if (enter) ProtocalCampBattle::getInstance().send_CampWar_PlayerEnter(CampWarModel::getInstance().campWarType);
  if (isPop) return;
  AModuleCtrl::openView();
  isPop = true;
}

void CampWarCtrl::dispose() {
  isPop = false;
  AModuleCtrl::dispose();
}

}  // namespace game
