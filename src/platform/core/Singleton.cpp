#include "platform/core/Singleton.h"

#include <vector>

namespace platform {

namespace {
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

void registerSingletonReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void destroySingletons() {
  // A destructor may create or reset others; take the list first.
  while (!resets().empty()) {
    auto list = std::move(resets());
    resets().clear();
    for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)();
  }
}

}  // namespace platform
