/*
 * Ties the activity list's screen to its module name and keeps a weak link to it, set once the
 * view is ready and cleared after the base class has disposed.
 */
#include "quests/activity/ActivityCtrl.h"

#include "platform/core/Singleton.h"
#include "quests/activity/ActivityScreen.h"
#include "shell/screens/ScreenManager.h"

namespace game {

ActivityCtrl& ActivityCtrl::getInstance() { return platform::Singleton<ActivityCtrl>::getInstance(); }

ActivityCtrl::ActivityCtrl() { m_moduleName = ScreenManager::ACTIVITY_SCREEN; }

void ActivityCtrl::moduleViewInitSucceed() { screen_ = std::dynamic_pointer_cast<ActivityScreen>(m_moduleview); }

void ActivityCtrl::dispose() {
  AModuleCtrl::dispose();
  screen_.reset();
}

}  // namespace game
