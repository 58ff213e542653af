#pragma once
#include <any>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

// The constellation's controller ("GODDNESSSTAR_SCREEN"). Disposing it with its screen makes the next
// getInstance() a fresh controller.
class GoddessStarCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "GoddessStarCtrl";

  static GoddessStarCtrl& getInstance();
  GoddessStarCtrl();
  void dispose() override;
};

}  // namespace game
