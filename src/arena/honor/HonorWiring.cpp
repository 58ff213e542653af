/*
 * Plugs the HonorCtrl controller, the HonorView screen and a salary check into the shell as
 * callbacks, which look up their singletons when they run.
 */
#include "arena/honor/HonorWiring.h"

#include <memory>

#include "arena/ArenaModel.h"
#include "arena/honor/HonorCtrl.h"
#include "arena/honor/HonorView.h"
#include "session/models/ModenManager.h"
#include "shell/ShellHooks.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"

namespace game {

void HonorWiring::install() {
  CtrlRegistry::add(HonorCtrl::NAME, [](const std::any& data) { HonorCtrl::getInstance().openView(data); });
  ScreenManager::registerScreen(ScreenManager::HONOR_SCREEN, [] { return std::make_shared<HonorView>(); });
  ShellHooks::instance().militarySalaryPending = [] {
    auto& m = ModenManager::getInstance().initArenaModel();
    // The order matters: without duel info the answer is false and duelInfo() is not called.
    return m.hasDuelInfo() && m.duelInfo().isGainRank == 0;
  };
}

}  // namespace game
