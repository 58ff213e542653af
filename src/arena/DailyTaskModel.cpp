/*
 * Tells listeners that the daily counters may have changed. The trigger is a bought cooldown, the
 * campaign hook or leaving an arena room, and all of them end in updateCount.
 */
#include "arena/DailyTaskModel.h"

#include <any>

#include "arena/ArenaModel.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"

namespace game {

DailyTaskModel& DailyTaskModel::getInstance() { return platform::Singleton<DailyTaskModel>::getInstance(); }

DailyTaskModel::DailyTaskModel() {
  // Creates the arena model if needed, so ArenaWiring must have provided it before.
  ModenManager::getInstance().initArenaModel().addEventListener(
      ArenaModel::RESULT_BUYCD, platform::Listener::bind(this, &DailyTaskModel::onBuyCd));
}

void DailyTaskModel::updateCount() { dispatchEventWith(UPDATE_DAILYTASK_LIST, false, true); }

void DailyTaskModel::outArneaRoom() {
  auto& duel = ModenManager::getInstance().initArenaModel().mutableDuelInfo();
  // The held room is cleared before the event, so listeners read the new state.
  duel.time = 0;
  duel.isOccupationRoom = false;
  updateCount();
}

void DailyTaskModel::onBuyCd(platform::Event& e) {
  const auto* code = std::any_cast<int32_t>(&e.data());
  // Codes of 0 or less mean nothing was bought, so no counter moved.
  if (code && *code > 0) updateCount();
}

}  // namespace game
