#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

// What battle playback calls of the subsystems above it (campaign, arena, camp war, friends). Each default
// works on its own; the owning subsystem's wiring fills its entries.
struct BattleHooks {
  static BattleHooks& instance();
  BattleHooks();

  template <class F, class... A>
  static void fire(const F& hook, A&&... args) {
    if (hook) hook(std::forward<A>(args)...);
  }

  // BarrierModel.setEnterNumList, then "mission_info_update" on the campaign model; the default logs.
  std::function<void(int32_t kind, std::vector<std::string> list)> setEnterNumList;
  // BarrierModel.cooldown: the battle cooldown in ms from now; the default logs.
  std::function<void(int64_t ms)> cooldown;
  // "Select_Box_Change" on the campaign model (a perfect-clear box was claimed); the default logs.
  std::function<void()> selectBoxChange;
};

}  // namespace game
