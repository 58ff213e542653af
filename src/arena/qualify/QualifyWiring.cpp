/*
 * Connects the shell and the battle code to the qualifying through stored lambdas, so callers need
 * no direct reference to its classes. Each lambda fetches the controller or builds the screen when
 * it is called, not at install time.
 */
#include "arena/qualify/QualifyWiring.h"

#include <memory>

#include "arena/qualify/QualifyCtrl.h"
#include "arena/qualify/QualifyScreen.h"
#include "battle/BattleHooks.h"
#include "shell/ShellHooks.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"

namespace game {

void QualifyWiring::install() {
  CtrlRegistry::add(QualifyCtrl::NAME, [](const std::any& data) { QualifyCtrl::getInstance().openView(data); });
  ScreenManager::registerScreen(ScreenManager::QUALIFY_SCREEN, [] { return std::make_shared<QualifyScreen>(); });
  ShellHooks::instance().qualifyOutProtocol = [] { QualifyCtrl::getInstance().outProtocol(); };
  BattleHooks::instance().reqQualifyBattleReport = [](int32_t id) { QualifyCtrl::getInstance().ReqBattleReport(id); };
}

}  // namespace game
