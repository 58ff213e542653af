/*
 * Registers the leaderboards under their controller name and screen key. Opening reuses the one
 * RankCtrl, while the screen function makes a new RankingsView on each call.
 */
#include "arena/rankings/RankScreens.h"

#include <memory>

#include "arena/rankings/RankCtrl.h"
#include "arena/rankings/RankingsView.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"

namespace game {

void RankScreens::install() {
  CtrlRegistry::add(RankCtrl::NAME, [](const std::any& data) { RankCtrl::getInstance().openView(data); });
  ScreenManager::registerScreen(ScreenManager::RANKINGS_SCREEN, [] { return std::make_shared<RankingsView>(); });
}

}  // namespace game
