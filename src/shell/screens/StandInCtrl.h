#pragma once
#include <any>
#include <functional>
#include <string>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

// The controller of a screen id whose feature has not brought its own yet: a plain module open of the id, so
// that the id's screen can be reached the way the feature will reach it.
class StandInCtrl : public AModuleCtrl {
 public:
  explicit StandInCtrl(std::string moduleName);

  // The one stand-in of an id.
  static StandInCtrl& of(const std::string& moduleName);
  // Calls the feature's own open when it is wired, else opens the id through its stand-in.
  static void openOr(const std::function<void()>& featureOpen, const std::string& moduleName, std::any data = {});
};

}  // namespace game
