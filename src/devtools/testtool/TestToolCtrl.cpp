/*
 * Names the module ScreenManager::TEST_TOOL on construction and hands out one shared instance
 * through platform::Singleton.
 */
#include "devtools/testtool/TestToolCtrl.h"

#include "platform/core/Singleton.h"
#include "shell/screens/ScreenManager.h"

namespace game {

TestToolCtrl& TestToolCtrl::getInstance() { return platform::Singleton<TestToolCtrl>::getInstance(); }

TestToolCtrl::TestToolCtrl() { m_moduleName = ScreenManager::TEST_TOOL; }

}  // namespace game
