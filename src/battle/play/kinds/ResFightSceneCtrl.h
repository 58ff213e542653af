#pragma once
#include "battle/play/BattleSceneCtrlBase.h"

namespace game {

// Kind 4, a resource fight the server sends unasked: the ready banner, then the result screen without loot.
class ResFightSceneCtrl : public BattleSceneCtrlBase {
 public:
  ResFightSceneCtrl();
  void startPrepare() override { playPVPWord(); }
  void requestComplete() override;

 protected:
  void handlerCompleteKind() override { openRewardWnd(); }
};

}  // namespace game
