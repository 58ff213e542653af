#pragma once
#include <functional>
#include <utility>

namespace game {

class Order;

// What the shops hand to the subsystems above them (quests and activities). Each default works on its own; the
// owning subsystem's wiring fills its entry.
struct ShopHooks {
  static ShopHooks& instance();
  ShopHooks();

  template <class F, class... A>
  static void fire(const F& hook, A&&... args) {
    if (hook) hook(std::forward<A>(args)...);
  }

  // The server-opening ranking event: 621 (phase, opening time, server time) and 622 (the rankings), handed over
  // unread; the ranking model reads them. Each default logs and drops the body.
  std::function<void(Order&)> getActiviTime;
  std::function<void(Order&)> getActiviList;
};

}  // namespace game
