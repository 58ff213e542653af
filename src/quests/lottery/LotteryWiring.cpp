/*
 * Connects the lotteries to the rest of the game in one install call: model factories, message
 * protocols, town hooks, controllers opened by name, and screen factories. Apart from the
 * protocols, what is registered are lambdas, so their models, controllers and views are reached
 * only when a lambda runs. A further lottery would be hooked up at the same points.
 */
#include "quests/lottery/LotteryWiring.h"

#include <any>
#include <memory>

#include "quests/capsule/ProtocalLuckyEggInfo.h"
#include "quests/capsule/TurnEggCtrl.h"
#include "quests/capsule/TurnEggView.h"
#include "quests/lottery/GoldenEggCtrl.h"
#include "quests/lottery/GoldenEggModel.h"
#include "quests/lottery/GoldenEggView.h"
#include "quests/lottery/ProtocalGoldenEggInfo.h"
#include "quests/tree/BlessTreesCtrl.h"
#include "quests/tree/BlessTreesModel.h"
#include "quests/tree/BlessTreesScreen.h"
#include "quests/tree/ProtocalBlessTrees.h"
#include "session/models/ModenManager.h"
#include "session/net/SMsgNo.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "town/TownHooks.h"

namespace game {

void LotteryWiring::install() {
  auto& models = ModenManager::getInstance();
  models.provide<GoldenEggModel>([] { return std::make_unique<GoldenEggModel>(); });
  models.provide<BlessTreesModel>([] { return std::make_unique<BlessTreesModel>(); });
  // Unlike the lambdas around them, these getInstance calls run during install itself.
  SMsgNo::install("ProtocalGoldenEggInfo", ProtocalGoldenEggInfo::getInstance());
  SMsgNo::install("ProtocalBlessTrees", ProtocalBlessTrees::getInstance());
  SMsgNo::install("ProtocalLuckyEggInfo", ProtocalLuckyEggInfo::getInstance());
  auto& town = TownHooks::instance();
  // The level is read from the model at each call, so a changed GOLD_EGG_OPEN_LEVEL takes effect
  // without another install.
  town.goldEggOpenLevel = [] { return GoldenEggModel::getInstance().GOLD_EGG_OPEN_LEVEL; };
  town.blessTreesTimes = [] { return BlessTreesCtrl::getInstance().getPlayerTimes(); };
  // The opening data is passed on as std::any without being looked at; GoldenEggView::back later
  // tests its transfer data for a std::string.
  CtrlRegistry::add(GoldenEggCtrl::NAME, [](const std::any& data) { GoldenEggCtrl::getInstance().openView(data); });
  CtrlRegistry::add(BlessTreesCtrl::NAME, [](const std::any& data) { BlessTreesCtrl::getInstance().openView(data); });
  CtrlRegistry::add(TurnEggCtrl::NAME, [](const std::any& data) { TurnEggCtrl::getInstance().openView(data); });
  // Each call of a screen factory makes a new view, so state kept in a view, such as the chosen
  // kind, starts afresh.
  ScreenManager::registerScreen(ScreenManager::GOLDENEGG_SCREEN, [] { return std::make_shared<GoldenEggView>(); });
  ScreenManager::registerScreen(ScreenManager::BLESSTREES_SCREEN, [] { return std::make_shared<BlessTreesScreen>(); });
  ScreenManager::registerScreen(ScreenManager::TURNEGG_SCREEN, [] { return std::make_shared<TurnEggView>(); });
}

}  // namespace game
