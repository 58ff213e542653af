#pragma once
#include <memory>
#include <vector>

#include "platform/core/Singleton.h"

namespace game {

// The instance of a controller that lives as long as its screen: `get` makes one when none is live, `retire`
// (from the controller's dispose) lets it go. A retired controller may still be on the stack that disposes it,
// so it is freed at the next `get`, outside that call.
template <class Ctrl>
class ScreenBoundInstance {
 public:
  static Ctrl& get() {
    auto& all = slots();
    all.retired.clear();
    if (!all.live) all.live = std::make_shared<Ctrl>();
    return *all.live;
  }
  static bool exists() { return platform::Singleton<Slots>::exists() && slots().live; }
  static void retire(const Ctrl* ctrl) {
    auto& all = slots();
    if (all.live.get() != ctrl) return;
    all.retired.push_back(std::move(all.live));
    all.live.reset();
  }

 private:
  struct Slots {
    std::shared_ptr<Ctrl> live;
    std::vector<std::shared_ptr<Ctrl>> retired;
  };
  static Slots& slots() { return platform::Singleton<Slots>::getInstance(); }
};

}  // namespace game
