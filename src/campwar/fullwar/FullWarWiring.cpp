/*
 * Connects the full war to the rest of the program through registries and hooks, so that battle,
 * network and screen code reach it without naming its classes. Everything handed over is a
 * callback or factory that runs later, except the message handler, whose singleton is fetched at
 * once.
 */
#include "campwar/fullwar/FullWarWiring.h"

#include <any>
#include <memory>

#include "battle/BattleHooks.h"
#include "campwar/fullwar/FullWarCtrl.h"
#include "campwar/fullwar/FullWarModel.h"
#include "campwar/fullwar/FullWarPanelScreen.h"
#include "campwar/fullwar/FullWarView.h"
#include "campwar/fullwar/ProtocalFullWarInfo.h"
#include "campwar/fullwar/WarEnemyView.h"
#include "campwar/fullwar/WarriorRankView.h"
#include "session/models/ModenManager.h"
#include "session/net/SMsgNo.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"

namespace game {

void FullWarWiring::install() {
  SMsgNo::install("ProtocalFullWarInfo", ProtocalFullWarInfo::getInstance());
  ModenManager::getInstance().provide<FullWarModel>([] { return std::make_unique<FullWarModel>(); });
  auto& battle = BattleHooks::instance();
  // The singleton is looked up at each call and nothing is captured, so these hooks carry no
  // lifetime of their own.
  battle.sendWarFire = [](int32_t index) { ProtocalFullWarInfo::getInstance().sendWarFire(index); };
  battle.sendWarResport = [](int32_t id) { ProtocalFullWarInfo::getInstance().sendWarResport(id); };
  // std::any keeps the exact type it was given, which is why FullWarPanelScreen wraps its view
  // number explicitly as int32_t.
  CtrlRegistry::add(FullWarCtrl::NAME, [](const std::any& data) { FullWarCtrl::getInstance().openView(data); });
  ScreenManager::registerScreen(ScreenManager::FULL_WAR_SCREEN, [] { return std::make_shared<FullWarView>(); });
  // Each call of a factory makes a new screen. The panel type needs a default constructor and an
  // assignable onClosed, because FullWarPanelScreen::configUI uses both.
  ScreenManager::registerScreen(ScreenManager::FULL_WARRANK_SCREEN,
                                [] { return std::make_shared<FullWarPanelScreen<WarriorRankView>>(); });
  ScreenManager::registerScreen(ScreenManager::FULL_WARLIST_SCREEN,
                                [] { return std::make_shared<FullWarPanelScreen<WarEnemyView>>(); });
}

}  // namespace game
