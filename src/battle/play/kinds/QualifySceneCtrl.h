#pragma once
#include "battle/play/BattleSceneCtrlBase.h"

namespace game {

// Kind 10, qualifying: asks for the fight of the id given, opens with the ready banner and ends on the result
// screen without loot.
class QualifySceneCtrl : public BattleSceneCtrlBase {
 public:
  QualifySceneCtrl();
  void requestReport(const std::any& param) override;
  void startPrepare() override { playPVPWord(); }
  void requestComplete() override;

 protected:
  void handlerCompleteKind() override { openRewardWnd(); }
};

}  // namespace game
