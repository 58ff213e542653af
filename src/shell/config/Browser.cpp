/*
 * Stubs: a call yields an empty std::any, a callback is dropped unrun.
 */
#include "shell/config/Browser.h"

namespace game {

std::any Browser::call(const std::string&, const std::vector<std::any>&) { return {}; }

void Browser::addCallback(const std::string&, std::function<void()>) {}

}  // namespace game
