/*
 * Sends the stage's id and type unless a report request is already pending, and lets the
 * auto-fight hook steer what follows a won wave.
 */
#include "battle/play/kinds/CopySceneCtrl.h"

#include "battle/BattleHooks.h"
#include "battle/BattleSceneModel.h"
#include "battle/ProtocalBattleReport.h"
#include "tables/csv/CsvRow.h"

namespace game {

void CopySceneCtrl::requestReport(const std::any& param) {
  CsvRowPtr row;
  if (const auto* given = std::any_cast<CsvRowPtr>(&param)) row = *given;
  // The held stage is used just when no param came; a param of another type leaves row null and
  // sends nothing.
  if (!param.has_value()) row = _sceneModel.barrierInfo();
  if (!row || _sceneModel.getRequestReportState()) return;
  _protocalBattle.sendBattleBarrier(row->getInt32("Csv_Id"), row->getInt32("Csv_Type"));
  _sceneModel.addRequestReportState();
}

void CopySceneCtrl::startPrepare() {
  BattleSceneCtrlBase::startPrepare();
  playPVEWord();
}

void CopySceneCtrl::handlerCompleteKind() {
  auto& autoFight = BattleHooks::instance().curFubenIsAuto;
  waveDecision(autoFight && autoFight());
}

}  // namespace game
