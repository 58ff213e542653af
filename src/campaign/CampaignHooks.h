#pragma once
#include <cstdint>
#include <functional>

namespace game {

// What the campaign and the towers call of the subsystems above them (friends, shops, daily counters). Each
// default works on its own; the owning subsystem's wiring fills its entry.
struct CampaignHooks {
  static CampaignHooks& instance();
  CampaignHooks();

  template <class F, class... A>
  static void fire(const F& hook, A&&... args) {
    if (hook) hook(std::forward<A>(args)...);
  }

  // ProtocalShopInfo.sendBuyBodyForce(count): the stamina purchase; by default 250 with the count as int32.
  std::function<void(int32_t count)> sendBuyBodyForce;
  // DailyTaskModel.updateCount: the daily counters list refreshes its free-reset line; the default logs.
  std::function<void()> updateDailyCount;
};

}  // namespace game
