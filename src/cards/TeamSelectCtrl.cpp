/*
 * Supplies the shared controller instance and gives it the module name of the team selection
 * screen.
 */
#include "cards/TeamSelectCtrl.h"

#include "platform/core/Singleton.h"
#include "shell/screens/ScreenManager.h"

namespace game {

TeamSelectCtrl& TeamSelectCtrl::getInstance() { return platform::Singleton<TeamSelectCtrl>::getInstance(); }

TeamSelectCtrl::TeamSelectCtrl() { m_moduleName = ScreenManager::TEAMSELECT_SCREEN; }

}  // namespace game
