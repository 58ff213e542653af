#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "login/loginsdk/ILoginSDK.h"

namespace game {

// What friends, mail and chat call of the subsystems above them (shops, quests). Each default works on its own; the
// owning subsystem's wiring fills its entry.
struct SocialHooks {
  static SocialHooks& instance();
  SocialHooks();

  template <class F, class... A>
  static void fire(const F& hook, A&&... args) {
    if (hook) hook(std::forward<A>(args)...);
  }

  // A purchase handed to the recharge list's channel hand-off; the default logs.
  std::function<void(const PayProduct&)> buyItem;
  // A feedback report (115); the default sends it as it is.
  std::function<void(int32_t category, const std::string& summary, const std::string& description,
                     const std::string& contact)>
      sendGmBug;
};

}  // namespace game
