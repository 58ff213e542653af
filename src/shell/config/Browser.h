#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

namespace game {

// The bridge to a hosting web page. A device has none, so both calls do nothing.
class Browser {
 public:
  Browser() = delete;
  static std::any call(const std::string& name, const std::vector<std::any>& args = {});
  static void addCallback(const std::string& name, std::function<void()> fn);
};

}  // namespace game
