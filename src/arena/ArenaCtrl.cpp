/*
 * Runs the arena's two challenge flows and the requests sent when the arena opens. The ladder flow
 * buys an attempt or asks for a fight report, while the room flow sends the same enter request
 * whether the fight is free or paid. Both payments go through spend(), which may run its callback
 * later, after the player has answered an alert.
 */
#include "arena/ArenaCtrl.h"

#include "arena/ArenaModel.h"
#include "arena/ProtocalArenaInfo.h"
#include "battle/BattleSceneCtrl.h"
#include "campaign/BarrierCtrl.h"
#include "campaign/BarrierModel.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/screens/ScreenManager.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Utils.h"
#include "uikit/alert/Alert.h"
#include "uikit/settings/SystemCtrl.h"

namespace game {

namespace {
constexpr int32_t LADDER_FIGHT_KIND = 1;
constexpr int32_t LADDER_BUY_TEXT = 1228;
constexpr int32_t ROOM_BUY_TEXT = 1232;
// Despite the name these are not free: day counts up to this one cost the base price.
constexpr int32_t FREE_PRICED_ROOMS = 10;

// Spends without asking when the player's settings waive it, else asks first.
void spend(int32_t price, int32_t textId, const std::function<void()>& buy) {
  if (!SystemCtrl::getInstance().detectionConsumerTips(price)) {
    buy();
    return;
  }
  Alert::show(lan(textId, price), lan(364), 0, buy, {}, lan(440), lan(437));
}
}  // namespace

ArenaCtrl& ArenaCtrl::getInstance() { return platform::Singleton<ArenaCtrl>::getInstance(); }

ArenaCtrl::ArenaCtrl() { m_moduleName = ScreenManager::AREAN_SCREEN; }

ArenaModel& ArenaCtrl::model() { return ModenManager::getInstance().initArenaModel(); }

void ArenaCtrl::openView(std::any tab) {
  m_moduleName = ScreenManager::AREAN_SCREEN;
  AModuleCtrl::openView(std::move(tab));
  requestInitArenaData();
}

void ArenaCtrl::requestInitArenaData() {
  auto& p = ProtocalArenaInfo::getInstance();
  p.sendArena();
  p.enterArena();
}

void ArenaCtrl::arenaChallengingTimes() {
  if (ArenaModel::getArenaChallengCount() <= 0) {
    // This only buys an attempt. The fight does not follow, so the player has to challenge again
    // afterwards.
    spend(LADDER_BUY_PRICE, LADDER_BUY_TEXT, [] { ProtocalArenaInfo::getInstance().send_BuyTimes(1); });
    return;
  }
  ArenaModel::ArenaTypeName = FIGHT_TITLE;
  if (ModenManager::getInstance().initBarrierModel().checkCooling()) return;
  BattleSceneCtrl::getInstance().requestReport(model().currentKillIndex, LADDER_FIGHT_KIND);
}

// Flat up to a day count of 10, then one base price more for each further count: 10 gives 20, 11
// gives 40 and 13 gives 80. The product is formed in 64 bits and clamped, so a huge count cannot
// wrap.
int32_t ArenaCtrl::roomPrice(int32_t dayCount) {
  if (dayCount <= FREE_PRICED_ROOMS) return ROOM_BASE_PRICE;
  return Utils::clampInt32((int64_t{dayCount} - FREE_PRICED_ROOMS) * ROOM_BASE_PRICE + ROOM_BASE_PRICE);
}

// Reads the room from the model when it runs, not when the player was asked, so the cur* fields
// must still name the chosen room by then.
void ArenaCtrl::requestRoomFight() {
  ArenaModel::ArenaTypeName = FIGHT_TITLE;
  auto& m = model();
  ProtocalArenaInfo::getInstance().requestEnterBattle(m.curRoomType, m.curRoomId, m.curRoomDiffcult);
}

void ArenaCtrl::challengingTimesTip(int32_t roomType) {
  if (ModenManager::getInstance().initBarrierModel().checkCooling()) return;
  const bool domain = roomType == ArenaModel::ROOMTYPE_DOMAIN;
  if (BarrierCtrl::getInstance().checkBag(NAME, int32_t{domain ? 2 : 1})) return;
  if (BarrierCtrl::getInstance().checkLead()) return;
  auto& m = model();
  const auto& p = PlayerCtrl::getInstance().playerData;
  // Domain rooms without a domain state yet count as having no free fights, which leads to the
  // paid path.
  const int32_t freeLeft = domain ? (m.domainInfo() ? m.domainInfo()->nBattleNum : 0) : m.duelInfo().nBattleNum;
  const int32_t dayCount = static_cast<int32_t>(domain ? p.Player_RankTimes : p.Player_ArenaTimes);
  if (freeLeft > 0) {
    requestRoomFight();
    return;
  }
  spend(roomPrice(dayCount), ROOM_BUY_TEXT, [this] { requestRoomFight(); });
}

void ArenaCtrl::dispose() { AModuleCtrl::dispose(); }

}  // namespace game
