/*
 * Ties the qualifying screen to its protocol and to the battle controller. Opening, leaving,
 * showing the board and challenging each become a request, while the replies reach the views
 * through the model and not through this class. The static text helpers read the division names
 * from the model and keep no state.
 */
#include "arena/qualify/QualifyCtrl.h"

#include <cstdlib>

#include "arena/qualify/ProtocalQualifyInfo.h"
#include "arena/qualify/QualifyModel.h"
#include "arena/qualify/QualifyMyData.h"
#include "arena/qualify/QualifyScreen.h"
#include "battle/BattleSceneCtrl.h"
#include "platform/core/Singleton.h"
#include "shell/screens/ScreenManager.h"
#include "tables/text/KeyWord.h"

namespace game {

namespace {
constexpr int32_t TEXT_POINTS = 1193;
constexpr int32_t TEXT_PROMOTING = 1194;
constexpr int32_t TEXT_RELEGATION = 1195;
constexpr int32_t PROMOTION_STREAK = 5;
constexpr int32_t RELEGATION_LOSSES = 2;
constexpr int32_t STREAK_BREAKS = 3;

ProtocalQualifyInfo& proto() { return ProtocalQualifyInfo::getInstance(); }
}  // namespace

QualifyCtrl& QualifyCtrl::getInstance() { return platform::Singleton<QualifyCtrl>::getInstance(); }

QualifyCtrl::QualifyCtrl() { m_moduleName = ScreenManager::QUALIFY_SCREEN; }

void QualifyCtrl::openView(std::any data) {
  m_moduleName = ScreenManager::QUALIFY_SCREEN;
  AModuleCtrl::openView(std::move(data));
  // Also when the screen is already the current module: the server refills it.
  proto().Qualitying_InOut(1);
}

void QualifyCtrl::outProtocol() { proto().Qualitying_InOut(0); }

std::shared_ptr<QualifyScreen> QualifyCtrl::screen() const {
  auto s = std::dynamic_pointer_cast<QualifyScreen>(m_moduleview);
  // A view of another type or one already disposed counts as no screen, so callers need just a
  // null check.
  return s && !s->isDisposed() ? s : nullptr;
}

void QualifyCtrl::toggleRank(bool show) {
  auto s = screen();
  if (!s) return;
  s->rankState(show);
  if (show) proto().send_TopRank(QualifyMyData::Instance().whichArea);
}

void QualifyCtrl::PkTarget(int32_t actorId) {
  // The qualifying request goes out before the battle report is asked for, both with the same id.
  proto().PkTarget(actorId);
  BattleSceneCtrl::getInstance().requestReport(actorId, BATTLE_KIND);
}

void QualifyCtrl::ReqBattleReport(int32_t reportId) { proto().ReqBattleReport(reportId); }

std::string QualifyCtrl::divisionName(int32_t code) {
  const auto& names = QualifyModel::getInstance().typeArr;
  // The negative check must precede the cast, which would turn -1 into a huge index.
  return code >= 0 && static_cast<size_t>(code) < names.size() ? names[static_cast<size_t>(code)] : std::string();
}

std::string QualifyCtrl::progressText(const QualifyMyData& my, bool floored) {
  const int32_t area = my.whichArea;
  if (area < 1 || area > 5) return {};
  const std::string name = divisionName(area);
  // Promotion is tested before relegation, so a player in a promotion run sees that text whatever
  // the score.
  if (my.bUping != 0) {
    // With upCW at 3 the text says 2 wins are left. At 5 it says 0, or 1 when floored.
    int32_t wins = PROMOTION_STREAK - my.upCW;
    if (floored && my.upCW >= PROMOTION_STREAK) wins = 1;
    return lan(TEXT_PROMOTING, name, wins, std::to_string(my.upInterupt) + "/" + std::to_string(STREAK_BREAKS));
  }
  // Division 1 is left out because it has no lower division to name. One loss in continueLose0
  // leaves 1; two leave 0, or 1 when floored.
  if (my.score <= 0 && area >= 2) {
    int32_t losses = RELEGATION_LOSSES - my.continueLose0;
    if (floored && my.continueLose0 >= RELEGATION_LOSSES) losses = 1;
    return lan(TEXT_RELEGATION, name, losses, divisionName(area - 1));
  }
  // Shows the distance to 2000 without a sign: a score of 1850 gives 150.
  return lan(TEXT_POINTS, name, std::abs(QualifyModel::SCORE - my.score));
}

}  // namespace game
