#pragma once
#include "battle/play/BattleSceneCtrlBase.h"

namespace game {

// Kind 0, a campaign stage: asks for the stage row given (or the stage of the report held), plays up to three
// waves on one screen with the wave banner, and after each won wave rests or asks for the next one.
class CopySceneCtrl : public BattleSceneCtrlBase {
 public:
  CopySceneCtrl() = default;
  // param: the stage row (CsvRowPtr); none for the stage of the report held.
  void requestReport(const std::any& param) override;
  void startPrepare() override;

 protected:
  void handlerCompleteKind() override;
};

}  // namespace game
