#pragma once
#include <any>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

// Team selection's controller ("TEAMSELECT_SCREEN"). Its opening data is the origin of the visit:
// "fromMainCardOpen" from the main screen, anything else from the formation screen.
class TeamSelectCtrl : public AModuleCtrl {
 public:
  static constexpr const char* FROM_MAIN_CARD_OPEN = "fromMainCardOpen";

  static TeamSelectCtrl& getInstance();
  TeamSelectCtrl();
};

}  // namespace game
