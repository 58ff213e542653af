#pragma once
#include <functional>
#include <string>

#include "platform/display/DisplayObject.h"

namespace game {

// Where the battle screens of the kinds come from. Unset, the shell shows each battle id's own screen (the
// one registered for it, or its placeholder). The headless replay and the tests set a factory: from then on
// every battle screen id but the result screen's shows what it makes.
class BattleScreenFactory {
 public:
  using Factory = std::function<platform::DisplayObjectPtr(const std::string& screenId)>;

  // An empty factory gives the ids their placeholders again.
  static void set(Factory factory);
  static bool isSet();
};

}  // namespace game
