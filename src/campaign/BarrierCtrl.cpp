/*
 * Guards the start of a fight and sells stamina. A stage choice travels from BarrierModel's event
 * to onSelectBarrier, which runs the checks in turn and opens the help-battle controller if none
 * objects. A stamina shortage leads through two dialogs to buyStamina, which then watches player
 * updates until the stamina rises. The instance sits in a singleton pair of slots, and disposing
 * it empties the live slot, so references from getInstance should not be kept across a dispose.
 */
#include "campaign/BarrierCtrl.h"

#include <cmath>
#include <limits>
#include <memory>

#include "campaign/BarrierModel.h"
#include "campaign/CampaignHooks.h"
#include "cards/CardLayoutModel.h"
#include "cards/CardPartModen.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "tables/info/CoefInfo.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace {

// The live controller and the one its screen dropped last (kept until the next drop, so that a drop inside the
// screen's disposal never frees the object that is running).
struct Slots {
  std::unique_ptr<BarrierCtrl> live;
  std::unique_ptr<BarrierCtrl> retired;
};
Slots& slots() { return platform::Singleton<Slots>::getInstance(); }

const Player& player() { return PlayerCtrl::getInstance().playerData; }

// Second dialog of the purchase: the first one states the shortage, this one the price, and
// confirming it sends the request. The controller is looked up on confirmation, since the one that
// opened the dialog may have been replaced by then.
void offerStamina() {
  const int64_t price = BarrierCtrl::staminaPrice(player().Player_StaminaTimes);
  Alert::show(lan(988, price), "提示", 0, [] { BarrierCtrl::getInstance().buyStamina(); });
}

}  // namespace

BarrierCtrl& BarrierCtrl::getInstance() {
  auto& s = slots();
  if (!s.live) s.live = std::make_unique<BarrierCtrl>();
  return *s.live;
}

bool BarrierCtrl::exists() { return platform::Singleton<Slots>::exists() && slots().live != nullptr; }

BarrierCtrl::BarrierCtrl() { m_moduleName = ScreenManager::BARRIER_SCREEN; }

// The model listener is removed only while ModenManager exists, because removeEvent reaches the
// model through it. The stamina watch has its own lifetime and is stopped separately.
BarrierCtrl::~BarrierCtrl() {
  if (listening_ && platform::Singleton<ModenManager>::exists()) removeEvent();
  stopStaminaWatch();
}

void BarrierCtrl::buyStamina() {
  // The stamina before the request is the mark onPlayerUpdate compares with. A second purchase
  // while still watching moves the mark but adds no second listener.
  staminaBefore_ = player().Player_Stamina;
  if (!staminaWatch_ && platform::Singleton<GameDispatcher>::exists()) {
    staminaWatch_ = true;
    GameDispatcher::getInstance().addEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                   platform::Listener::bind(this, &BarrierCtrl::onPlayerUpdate));
  }
  CampaignHooks::fire(CampaignHooks::instance().sendBuyBodyForce, 0);
}

void BarrierCtrl::onPlayerUpdate(platform::Event&) {
  // Player updates arrive for other reasons too. One that leaves the stamina at or below the mark
  // is ignored and the watch goes on: from 20, an update to 20 is passed over and one to 70 shows
  // the notice.
  if (player().Player_Stamina <= staminaBefore_) return;
  stopStaminaWatch();
  MessageCtrl::getInstance().showMessage(STAMINA_BOUGHT);
}

void BarrierCtrl::stopStaminaWatch() {
  if (!staminaWatch_) return;
  staminaWatch_ = false;
  if (platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                      platform::Listener::bind(this, &BarrierCtrl::onPlayerUpdate));
}

BarrierModel& BarrierCtrl::getModen() { return ModenManager::getInstance().initBarrierModel(); }

void BarrierCtrl::addEvent() {
  if (listening_) return;
  listening_ = true;
  getModen().addEventListener(BarrierModel::Select_Barrier_Change,
                              platform::Listener::bind(this, &BarrierCtrl::onSelectBarrier));
}

void BarrierCtrl::removeEvent() {
  if (!listening_) return;
  listening_ = false;
  getModen().removeEventListener(BarrierModel::Select_Barrier_Change,
                                 platform::Listener::bind(this, &BarrierCtrl::onSelectBarrier));
}

void BarrierCtrl::dispose() {
  AModuleCtrl::dispose();
  auto& s = slots();
  // Moving the live controller into the retired slot frees the one retired before it, not this
  // one. A controller that is already retired fails the comparison, so disposing it again leaves a
  // newer live one alone.
  if (s.live.get() == this) s.retired = std::move(s.live);
}

void BarrierCtrl::onSelectBarrier(platform::Event& event) {
  const auto* row = event.dataAs<CsvRowPtr>();
  if (!row || !*row) return;
  // Holds its own handle on the row, so the stage stays valid however the checks and their dialogs
  // treat the event.
  const CsvRowPtr stage = *row;
  // The checks short-circuit, so the player is told about the first obstacle and not about several
  // at once. checkEnterNum reads the stage from the model, which stores the choice before it sends
  // this event.
  startRefused_ = checkEnterNum() || checkStamina(static_cast<int32_t>(stage->getInt("Csv_Stamina"))) ||
                  checkBag(NAME) || checkLead(0);
  if (startRefused_) return;
  CtrlRegistry::open("HelpBattleFctrl");
}

// Limits elite and hell stages; other difficulties have no entry count here. With maxEnterNum at
// 2, counts 0 and 1 pass and 2 is refused. A count that has not arrived reads 0 and so passes.
bool BarrierCtrl::checkEnterNum() {
  auto& model = getModen();
  const CsvRowPtr stage = model.getSelectBarrier();
  if (!stage) return false;
  const int64_t difficulty = stage->getInt("Csv_Difficulty");
  int32_t kind = 0;
  if (difficulty == BarrierModel::Fuben_Type_Special)
    kind = BarrierModel::ENTER_ELITE;
  else if (difficulty == BarrierModel::Fuben_Type_Hell)
    kind = BarrierModel::ENTER_HELL;
  else
    return false;
  if (model.entryAt(kind, stage->getInt("Csv_Index")) < model.maxEnterNum) return false;
  MessageCtrl::getInstance().showMessage(ENTER_LIMIT_TOAST);
  return true;
}

// The first purchase costs a fixed 50; later ones double from the table's base. With a base of
// 100, one earlier purchase gives 100, two give 200 and three give 400.
int64_t BarrierCtrl::staminaPrice(int32_t purchasesToday) {
  if (purchasesToday <= 0) return FIRST_STAMINA_PRICE;
  const CsvRowPtr coef = CoefInfo::getRecord("Shop_BuyStamina");
  if (!coef) platform::log::warn("no coef row Shop_BuyStamina; the stamina price reads 0");
  const double base = coef ? coef->getNumber("Csv_Param1") : 0;
  // Capping the exponent keeps the power finite, so a base of 0 yields 0 instead of an undefined
  // product with infinity.
  const double price = base * std::pow(2.0, std::min(purchasesToday - 1, 62));
  // Written as a negated "less than" so that a NaN price also lands on the int32 maximum, before
  // the cast could overflow.
  if (!(price < static_cast<double>(std::numeric_limits<int32_t>::max()))) return std::numeric_limits<int32_t>::max();
  return static_cast<int64_t>(price);
}

bool BarrierCtrl::checkStamina(int32_t need) {
  // Having exactly the needed stamina is enough.
  if (need <= player().Player_Stamina) return false;
  Alert::show(
      lan(1325, need), "提示", 0, [] { offerStamina(); }, {}, std::string("购买"), std::string("取消"));
  return true;
}

bool BarrierCtrl::checkBag(const std::string& returnCtrl, std::any returnValue) {
  const int32_t capacity = PlayerCtrl::getInstance().getCardMaxSize();
  const int32_t count = ModenManager::getInstance().initCardPartModel().getCardNum();
  // A collection exactly at capacity counts as full: 100 cards of 100 refuse the fight.
  if (count < capacity) return false;
  // The return target and its value are static on Alert, so they are set before the dialog is
  // shown.
  Alert::alertFormTheCtrl = returnCtrl;
  Alert::alertValue = std::move(returnValue);
  Alert::show(lan(KeyWord::StrId_Battle_bagFull), "提示", 0);
  return true;
}

// Adds up the leadership of the formation's cards against the player's own plus the added amount.
// Empty places, borrowed friend cards and cards without a table row cost nothing. Reaching the
// limit exactly is allowed: 100 against 80 + 20 passes.
bool BarrierCtrl::checkLead(int32_t formationType) {
  int64_t sum = 0;
  for (const auto& team : ModenManager::getInstance().initCardLayoutModel().getCardTeamList(formationType)) {
    if (!team || !team->card || team->card->isFriend || !team->card->pCsv) continue;
    sum += team->card->pCsv->getInt("Csv_Leadership");
  }
  const int64_t limit = int64_t{player().Player_Leadership} + player().Player_LeadershipAdd;
  if (sum <= limit) return false;
  Alert::show(lan(1593), "提示", 0, {}, {}, std::string("购买"), std::string("取消"));
  return true;
}

// Trims the last dungeon of a tab by comparing it with the recorded length of the common list.
// That count exists once the common list has been built; before that, nothing is trimmed.
std::vector<CsvRowPtr> BarrierCtrl::getFilterList(std::vector<CsvRowPtr> list, int32_t difficulty) {
  const auto normal = getModen().getFubenCount(BarrierModel::Fuben_Type_Common);
  const int64_t len = static_cast<int64_t>(list.size());
  const int32_t progress = player().Player_Barrier;
  if (difficulty == BarrierModel::Fuben_Type_Special) {
    // With 5 common dungeons, 5 elite ones become 4. A list of 30 keeps its last entry once the
    // common progress reaches 300, and a longer one is left whole.
    if (normal && *normal == len && !list.empty() && (len < 30 || (len == 30 && progress < 300))) list.pop_back();
  } else if (difficulty == BarrierModel::Fuben_Type_Hell) {
    if (player().Player_Level < 34 || (normal && *normal < 10)) return {};
    // The hell list runs nine behind the common one: with 12 common dungeons and 3 hell ones, 12 =
    // 3 + 9 and the last is dropped, leaving 2.
    if (normal && *normal == len + 9 && !list.empty() && (len < 21 || (len == 21 && progress < 300))) list.pop_back();
  }
  return list;
}

}  // namespace game
