/*
 * Singleton behind the mop-up screen: the constructor sets its module name, and openView calls the
 * base without an argument, which leaves the view to read the tower model.
 */
#include "campaign/tower/TowerMopUpCtrl.h"

#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "shell/screens/ScreenManager.h"

namespace game {

TowerMopUpCtrl& TowerMopUpCtrl::getInstance() { return platform::Singleton<TowerMopUpCtrl>::getInstance(); }

TowerMopUpCtrl::TowerMopUpCtrl() { m_moduleName = ScreenManager::TOWER_MOPUP; }

TowerModel& TowerMopUpCtrl::model() const { return ModenManager::getInstance().initTowerModel(); }

void TowerMopUpCtrl::openView(std::any) { AModuleCtrl::openView(); }

}  // namespace game
