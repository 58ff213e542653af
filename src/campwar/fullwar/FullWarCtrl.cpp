/*
 * Opens the full war screens and guards the way into a fight. challenge runs the bag and stamina
 * checks, stores the opponent's index in the model and then either shows the one-time advice or
 * goes straight to EnterBattle. The advice dialog's OK also ends in EnterBattle, which therefore
 * makes its own checks and takes the index from the model. Buying attacks is a separate path: work
 * out the price, ask if needed, send the request.
 */
#include "campwar/fullwar/FullWarCtrl.h"

#include "arena/ArenaModel.h"
#include "battle/BattleSceneCtrl.h"
#include "battle/BattleSceneModel.h"
#include "campaign/BarrierCtrl.h"
#include "campaign/BarrierModel.h"
#include "campwar/fullwar/FullWarModel.h"
#include "campwar/fullwar/ProtocalFullWarInfo.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/screens/ScreenManager.h"
#include "shell/settings/CookiesManager.h"
#include "shell/settings/CookiesType.h"
#include "tables/info/CoefInfo.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Utils.h"
#include "uikit/alert/Alert.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/settings/SystemCtrl.h"

namespace game {

namespace {
FullWarModel& model() { return FullWarModel::getInstance(); }
constexpr const char* PRICE_ROW = "War_UseMoneyBuyTimes";
}  // namespace

FullWarCtrl& FullWarCtrl::getInstance() { return platform::Singleton<FullWarCtrl>::getInstance(); }

FullWarCtrl::FullWarCtrl() { m_moduleName = ScreenManager::FULL_WAR_SCREEN; }

void FullWarCtrl::openView(std::any which) {
  int32_t choice = 0;
  // Only an exact int32_t counts; another type leaves 0 and so the module name as it was.
  if (const auto* v = std::any_cast<int32_t>(&which)) choice = *v;
  switch (choice) {
    case FULLWAR_VIEW:
      m_moduleName = ScreenManager::FULL_WAR_SCREEN;
      break;
    case WARRIORRANK_VIEW:
      m_moduleName = ScreenManager::FULL_WARRANK_SCREEN;
      break;
    case WARENEMY_VIEW:
      m_moduleName = ScreenManager::FULL_WARLIST_SCREEN;
      break;
    default:
      break;
  }
  // The module name has to be set before the base class opens the view.
  AModuleCtrl::openView(std::move(which));
}

void FullWarCtrl::challenge(int32_t index) {
  auto& barrier = BarrierCtrl::getInstance();
  if (barrier.checkBag(NAME, int32_t{FULLWAR_VIEW})) return;
  if (barrier.checkStamina(FullWarModel::needStamina)) return;
  // Stored before the advice, because its OK callback carries no index and EnterBattle reads this
  // one.
  model().currentKillIndex = index;
  if (checklastKill()) return;
  EnterBattle();
}

bool FullWarCtrl::checklastKill() {
  auto& cookies = CookiesManager::getInstance();
  const auto shown = cookies.getObject(CookiesType::KILL_FULLWARD);
  if (PlayerCtrl::getInstance().playerData.Player_Rank >= ADVICE_RANK) return false;
  // An exact match: 3 or 5 failures bring no advice.
  if (model().now_faill_num != ADVICE_FAILURES) return false;
  if (shown && shown->asBool()) return false;
  // Saved before the dialog opens, so the advice counts as shown even if the player cancels.
  cookies.setObject(CookiesType::KILL_FULLWARD, true);
  Alert::show(
      lan(1426), lan(364), 0, [] { FullWarCtrl::getInstance().EnterBattle(); }, {}, lan(440), lan(437));
  return true;
}

void FullWarCtrl::EnterBattle() {
  auto& m = model();
  // Checked here and not in challenge, so that the path through the dialog is covered too.
  if (m.usedAttacks() >= m.KILL_MAX) {
    MessageCtrl::getInstance().showMessage(lan(1649));
    return;
  }
  if (ModenManager::getInstance().initBarrierModel().checkCooling()) return;
  ArenaModel::ArenaTypeName = lan(FIGHT_TITLE_TEXT);
  BattleSceneCtrl::getInstance().requestReport(m.currentKillIndex, BattleSceneModel::REPORT_TYPE_WAR);
}

void FullWarCtrl::replay(int32_t actorId, int32_t barrieId) {
  // An actor id of 0 marks an opponent without a player, so the barrier id takes its place.
  BattleSceneCtrl::getInstance().requestReport(actorId != 0 ? actorId : barrieId,
                                               BattleSceneModel::REPORT_TYPE_LOOKWAR);
}

int32_t FullWarCtrl::buyPrice() {
  const CsvRowPtr row = CoefInfo::getRecord(PRICE_ROW);
  // Without the price row the cost is taken as 0.
  if (!row) return 0;
  // A base price plus a step for each attack above the starting limit of 30. With 10 and 5 in the
  // row and a limit of 32 the price is 10 + 5 * 2 = 20. The sum is made in 64 bits and clamped
  // afterwards.
  return Utils::clampInt32(row->getInt("Csv_Param1") +
                           row->getInt("Csv_Param2") * (int64_t{model().KILL_MAX} - FullWarModel::BASE_KILL_MAX));
}

void FullWarCtrl::buyAttack() {
  const int32_t price = buyPrice();
  auto buy = [] { ProtocalFullWarInfo::getInstance().sendTimesResport(1); };
  // When no question is needed for this price, the purchase is sent at once.
  if (!SystemCtrl::getInstance().detectionConsumerTips(price)) return buy();
  Alert::show(lan(1228, price), lan(364), 0, buy, {}, lan(440), lan(437));
}

}  // namespace game
