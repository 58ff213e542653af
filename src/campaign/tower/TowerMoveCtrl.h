#pragma once
#include <any>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class TowerModel;

// The climb screen's controller ("TOWER_MOVE") and the checks before a floor fight: the card bag, the battle
// cooldown, then the revives, buying one when none is left. A tower fight needs no stamina.
class TowerMoveCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "TowerMoveCtrl";
  static constexpr const char* COOLING_TOAST = "战斗冷却中！";
  static constexpr int32_t REVIVES = 3;

  static TowerMoveCtrl& getInstance();
  TowerMoveCtrl();

  TowerModel& model() const;
  // pdata: the layer list's entry of the chosen layer, or nothing (the model's current layer).
  void openView(std::any pdata = {}) override;
  void battleTower();
  // True when it took the fight over (no revive left: the purchase, then the fight).
  bool checkRevive();
  void requestTowerReport();

  // The diamond price of one revive.
  static int32_t revivePrice();
};

}  // namespace game
