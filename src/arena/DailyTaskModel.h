#pragma once
#include "platform/core/EventDispatcher.h"
#include "session/models/IModenDispose.h"

namespace game {

// The daily counters: one change event whenever a counter may have moved, and the clearing of the arena's
// held room once the player left it. Made on first use; from then on it follows the arena's cooldown
// purchases for the rest of the run.
class DailyTaskModel : public platform::EventDispatcher, public IModenDispose {
 public:
  static constexpr const char* UPDATE_DAILYTASK_LIST = "update_dailyTask_list";

  static DailyTaskModel& getInstance();
  DailyTaskModel();

  void updateCount();
  void outArneaRoom();
  void dispose() override {}

 private:
  void onBuyCd(platform::Event& e);
};

}  // namespace game
