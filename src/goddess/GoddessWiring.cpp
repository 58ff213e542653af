#include "goddess/GoddessWiring.h"

#include <memory>

#include "cards/CardsHooks.h"
#include "goddess/GoddessModel.h"
#include "goddess/GoldnessSysCtrl.h"
#include "goddess/ProtocalGoddessSystem.h"
#include "session/models/ModenManager.h"
#include "session/net/SMsgNo.h"
#include "shell/screens/CtrlRegistry.h"
#include "town/TownHooks.h"

namespace game {

namespace {
GoddessModel& model() { return ModenManager::getInstance().initGoddessModel(); }
}  // namespace

void GoddessWiring::install() {
  ModenManager::getInstance().provide<GoddessModel>([] { return std::make_unique<GoddessModel>(); });
  SMsgNo::install("ProtocalGoddessSystem", ProtocalGoddessSystem::getInstance());

  CtrlRegistry::add(GoldnessSysCtrl::NAME, [](const std::any& data) { GoldnessSysCtrl::getInstance().openView(data); });

  auto& town = TownHooks::instance();
  town.godOpenLevel = [] { return model().godOpenLevel; };
  town.starOpenLevel = [] { return model().starOpenLevel; };
  CardsHooks::instance().getGodCardFlagsBattle = [] { return model().getGodCardFlagsBattle(); };
}

}  // namespace game
