#include "goddess/GoddessWiring.h"

#include <memory>

#include "cards/CardsHooks.h"
#include "goddess/GoddessModel.h"
#include "goddess/GoldnessSysCtrl.h"
#include "goddess/GoldnessSysScreen.h"
#include "goddess/ProtocalGoddessSystem.h"
#include "session/models/ModenManager.h"
#include "session/net/SMsgNo.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "town/TownHooks.h"

namespace game {

namespace {
GoddessModel& model() { return ModenManager::getInstance().initGoddessModel(); }
}  // namespace

void GoddessWiring::install() {
  ModenManager::getInstance().provide<GoddessModel>([] { return std::make_unique<GoddessModel>(); });
  SMsgNo::install("ProtocalGoddessSystem", ProtocalGoddessSystem::getInstance());

  CtrlRegistry::add(GoldnessSysCtrl::NAME, [](const std::any& data) { GoldnessSysCtrl::getInstance().openView(data); });
  ScreenManager::registerScreen(ScreenManager::GOLDNESSSYS_SCREEN,
                                [] { return std::make_shared<GoldnessSysScreen>(); });

  auto& town = TownHooks::instance();
  town.godOpenLevel = [] { return model().godOpenLevel; };
  town.starOpenLevel = [] { return model().starOpenLevel; };
  CardsHooks::instance().getGodCardFlagsBattle = [] { return model().getGodCardFlagsBattle(); };
}

}  // namespace game
