#pragma once
#include "battle/play/BattleSceneCtrlBase.h"

namespace game {

// Kind 2, a tower floor: asks for the tower's next floor, plays its waves like the campaign (without
// auto-fight) and completes with 162.
class TowerSceneCtrl : public BattleSceneCtrlBase {
 public:
  TowerSceneCtrl();
  void requestReport(const std::any& param) override;
  void startPrepare() override;
  void requestComplete() override;

 protected:
  void handlerCompleteKind() override { waveDecision(false); }
};

}  // namespace game
