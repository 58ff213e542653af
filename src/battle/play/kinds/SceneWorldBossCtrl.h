#pragma once
#include "battle/play/BattleSceneCtrlBase.h"

namespace game {

// Kind 3, the world boss: no entrance; the formations are built and the ready banner opens the fight.
class SceneWorldBossCtrl : public BattleSceneCtrlBase {
 public:
  SceneWorldBossCtrl();
  void requestReport(const std::any& param) override;
  void handlerReportCallback() override;
  void requestComplete() override;
};

}  // namespace game
