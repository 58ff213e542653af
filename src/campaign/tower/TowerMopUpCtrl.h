#pragma once
#include <any>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class TowerModel;

// The mop-up screen's controller ("TOWER_MOPUP").
class TowerMopUpCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "TowerMopUpCtrl";

  static TowerMopUpCtrl& getInstance();
  TowerMopUpCtrl();

  TowerModel& model() const;
  // The data is not passed on.
  void openView(std::any pdata = {}) override;
};

}  // namespace game
