#pragma once
#include "battle/play/BattleSceneCtrlBase.h"

namespace game {

// Kind 6, a stored arena report: asks for the report of the id given, opens with the ready banner and ends
// on the result screen without loot.
class LookArenaReportSceneCtrl : public BattleSceneCtrlBase {
 public:
  LookArenaReportSceneCtrl();
  void requestReport(const std::any& param) override;
  void startPrepare() override { playPVPWord(); }
  void requestComplete() override;

 protected:
  void handlerCompleteKind() override { openRewardWnd(); }
};

}  // namespace game
