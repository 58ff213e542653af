#include "battle/BattleHooks.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

namespace game {

BattleHooks& BattleHooks::instance() { return platform::Singleton<BattleHooks>::getInstance(); }

BattleHooks::BattleHooks() {
  setEnterNumList = [](int32_t kind, std::vector<std::string> list) {
    platform::log::info("campaign list {} of {} entries; no campaign to keep it", kind, list.size());
  };
  cooldown = [](int64_t ms) { platform::log::info("battle cooldown {} ms; no campaign to keep it", ms); };
  selectBoxChange = [] { platform::log::info("perfect-clear box claimed; no campaign to show it"); };
}

}  // namespace game
