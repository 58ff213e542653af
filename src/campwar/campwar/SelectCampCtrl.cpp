/*
 * Opens the camp choice screen, passes the chosen camp on to the server and leads back to the main
 * screen.
 */
#include "campwar/campwar/SelectCampCtrl.h"

#include "platform/core/Singleton.h"
#include "session/protocal/ProtocalCreateRoleInfo.h"
#include "shell/screens/ScreenManager.h"
#include "town/guide/GuideCtrl.h"

namespace game {

SelectCampCtrl& SelectCampCtrl::getInstance() { return platform::Singleton<SelectCampCtrl>::getInstance(); }

SelectCampCtrl::SelectCampCtrl() { m_moduleName = ScreenManager::SELECT_CAMP_SCREEN; }

void SelectCampCtrl::openView(std::any) {
  if (_isOpen) return;
  AModuleCtrl::openView();
  // Nothing resets this flag, close included, so later calls to openView return at once.
  _isOpen = true;
}

void SelectCampCtrl::setCamp(int32_t id) {
  ProtocalCreateRoleInfo::getInstance().sendSelectCamp(id);
  GuideCtrl::getInstance().checkFulwar();
}

void SelectCampCtrl::close() { ScreenManager::getInstance().gotoMainScene(); }

}  // namespace game
