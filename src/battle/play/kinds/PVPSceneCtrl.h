#pragma once
#include "battle/play/BattleSceneCtrlBase.h"

namespace game {

// Kind 1, the arena ladder: asks for the fight with the opponent of the index given, opens with the ready
// banner; the loot message brings the result.
class PVPSceneCtrl : public BattleSceneCtrlBase {
 public:
  PVPSceneCtrl();
  void requestReport(const std::any& param) override;
  void startPrepare() override { playPVPWord(); }
  void requestComplete() override;
};

}  // namespace game
