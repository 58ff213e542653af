#pragma once
#include <any>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

// The camp war screen's controller ("CAMP_WAR_SCREEN"). `isPop` is true from the moment the screen is asked
// for until it is disposed, so a second opening only sends the entering again.
class CampWarCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "CampWarCtrl";

  static CampWarCtrl& instance();
  CampWarCtrl();

  // The registry's open: the data is the enter flag (false when absent).
  void openView(std::any data = {}) override;
  void toggleCampBattleView(bool enter = false);
  void dispose() override;

  bool isPop = false;
};

}  // namespace game
