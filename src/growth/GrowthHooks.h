#pragma once
#include <cstdint>
#include <functional>

namespace game {

// What card growth reads of the features above it. Each default works on its own; the owner fills its entry.
struct GrowthHooks {
  static GrowthHooks& instance() {
    static GrowthHooks hooks;
    return hooks;
  }

  // The skill screen's tab memory (the arena model's `selected`); kept here until the arena fills both.
  int32_t kept = 0;
  std::function<int32_t()> selected = [] { return instance().kept; };
  std::function<void(int32_t)> setSelected = [](int32_t tab) { instance().kept = tab; };
};

}  // namespace game
