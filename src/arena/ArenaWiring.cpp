/*
 * Connects the arena to the rest of the game at startup. It registers how the model, message
 * handler, controller and screen are reached, then fills the hook objects through which other
 * features call the arena without including its headers. The hooks are lambdas that look up their
 * target when called, and the honour and rankings wirings are installed last.
 */
#include "arena/ArenaWiring.h"

#include <memory>

#include "arena/ArenaCtrl.h"
#include "arena/ArenaModel.h"
#include "arena/ArenaScreen.h"
#include "arena/DailyTaskModel.h"
#include "arena/ProtocalArenaInfo.h"
#include "arena/honor/HonorWiring.h"
#include "arena/rankings/RankingsWiring.h"
#include "battle/BattleHooks.h"
#include "campaign/CampaignHooks.h"
#include "growth/GrowthHooks.h"
#include "session/SessionHooks.h"
#include "session/models/ModenManager.h"
#include "session/net/SMsgNo.h"
#include "shell/ShellHooks.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "town/TownHooks.h"

namespace game {

namespace {
// Looked up on every call, so no hook holds a reference to a model from the time of installation.
ArenaModel& model() { return ModenManager::getInstance().initArenaModel(); }
}  // namespace

void ArenaWiring::install() {
  // Creation and init are handed over as two separate steps.
  ModenManager::getInstance().provide<ArenaModel>([] { return std::make_unique<ArenaModel>(); },
                                                  [](ArenaModel& m) { m.init(); });
  // The handler object is made here; its init later fills the message map.
  SMsgNo::install("ProtocalArenaInfo", ProtocalArenaInfo::getInstance());

  CtrlRegistry::add(ArenaCtrl::NAME, [](const std::any& data) { ArenaCtrl::getInstance().openView(data); });
  ScreenManager::registerScreen(ScreenManager::AREAN_SCREEN, [] { return std::make_shared<ArenaScreen>(); });

  ShellHooks::instance().arenaType = [] { return model().type; };
  TownHooks::instance().rankHonourNameByLvCamp = [](int32_t level, int32_t camp) {
    return model().rankHonourNameByLvCamp(level, camp);
  };
  auto& battle = BattleHooks::instance();
  battle.rankHonourURLByLvCamp = [](int32_t level, int32_t camp) {
    return ArenaModel::rankHonourURLByLvCamp(level, camp);
  };
  // While no arena type name is set, callers get an empty string and need no check of their own.
  battle.arenaTypeName = [] { return ArenaModel::ArenaTypeName.value_or(std::string()); };
  // Both senders also set the model's isLook flag, which tells a real fight from a replay.
  battle.sendRaceBattle = [](int32_t index) { ProtocalArenaInfo::getInstance().send_Race_Battle(index); };
  battle.sendRaceReport = [](int32_t reportId) { ProtocalArenaInfo::getInstance().send_Race_Report(reportId); };
  auto& growth = GrowthHooks::instance();
  // This pair shares the model's selected field: what setSelected writes, selected returns.
  growth.selected = [] { return model().selected; };
  growth.setSelected = [](int32_t tab) { model().selected = tab; };
  // The first call may create DailyTaskModel, which subscribes to cooldown purchases in its
  // constructor.
  CampaignHooks::instance().updateDailyCount = [] { DailyTaskModel::getInstance().updateCount(); };
  SessionHooks::instance().sendArena = [] { ProtocalArenaInfo::getInstance().sendArena(); };
  HonorWiring::install();
  RankingsWiring::install();
}

}  // namespace game
