/*
 * Serves the one shared controller and gives it the rank screen's module name.
 */
#include "arena/honor/HonorCtrl.h"

#include "platform/core/Singleton.h"
#include "shell/screens/ScreenManager.h"

namespace game {

HonorCtrl& HonorCtrl::getInstance() { return platform::Singleton<HonorCtrl>::getInstance(); }

HonorCtrl::HonorCtrl() { m_moduleName = ScreenManager::HONOR_SCREEN; }

}  // namespace game
