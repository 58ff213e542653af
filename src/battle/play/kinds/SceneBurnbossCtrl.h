#pragma once
#include "battle/play/BattleSceneCtrlBase.h"

namespace game {

// Kind 5, the cross-server boss: attacks with the type given; opens like the world boss.
class SceneBurnbossCtrl : public BattleSceneCtrlBase {
 public:
  SceneBurnbossCtrl();
  void requestReport(const std::any& param) override;
  void handlerReportCallback() override { openWithoutEntrance(); }
  void requestComplete() override;
};

}  // namespace game
