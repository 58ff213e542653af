/*
 * Keeps the latest values of the boss event and tells listeners about changes. Apart from
 * setState(), the setters store first and raise their event afterwards, so a handler that reads
 * the model back finds the new value. Weapon prices and shop rows come from the tables instead,
 * read by init() at the first request for either.
 */
#include "campwar/burnboss/BurnBossModel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/events/ParamEvent.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "shell/timer/TimerManager.h"
#include "tables/csv/CsvManager.h"
#include "tables/info/BurnBossShopInfo.h"
#include "tables/info/CoefInfo.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"

namespace game {

BurnBossModel& BurnBossModel::getInstance() { return ModenManager::getInstance().initBurnBossModel(); }

BurnBossModel::BurnBossModel() = default;
BurnBossModel::~BurnBossModel() = default;

void BurnBossModel::raise(const char* type, std::any param) {
  ParamEvent e(type, std::move(param));
  dispatchEvent(e);
}

void BurnBossModel::setState(int32_t value) {
  // Stored before the checks, so the state is kept even when no invitation follows. A repeated 1
  // is not filtered out: each call that passes the checks shows the alert.
  state_ = value;
  if (!PlayerCtrl::exists() || PlayerCtrl::getInstance().playerData.Player_Level < ENTRY_LEVEL) return;
  if (value != 1) return;
  auto& screens = ScreenManager::getInstance();
  if (screens.isScreen(ScreenManager::SCREEN_BATTLE_BARRIER)) return;
  if (GameConfig::preScreen && *GameConfig::preScreen == ScreenManager::BURNBOSS_SCREEN) return;
  Alert::show(
      lan(118), "提示", 0, [] { CtrlRegistry::open("BurnBossCtrl"); }, {}, lan(440), lan(437));
}

void BurnBossModel::setBossHp(BurnBossHp hp) {
  bossHp_ = hp;
  _curHP = hp.curHP;
  // This event carries an empty param, where raise() would otherwise send true.
  raise(BURNBOSS_HP, {});
}

void BurnBossModel::setPlayerCount(int32_t n) {
  _playerCount = n;
  raise(BURNBOSS_PLAYER_COUNT);
}

void BurnBossModel::setBurnBosstime(double seconds) {
  // Turns seconds left into a deadline in milliseconds: 90 seconds at clock 1000000 gives 1090000.
  burnBosstime_ = seconds * 1000 + getTimer2();
  raise(BURNBOSS_TIME, burnBosstime_);
}

void BurnBossModel::setCoolingTimeCd(double seconds) {
  coolingTimeCd_ = seconds * 1000 + getTimer2();
  raise(BURNBOSS_LEFT_TIME);
}

// False from the deadline itself onwards, and also at the initial 0.
bool BurnBossModel::cooling() const { return coolingTimeCd_ > getTimer2(); }

void BurnBossModel::setPlayerMessage(BurnBossPlayerMessage m) {
  playerMessage_ = m;
  raise(BURNBOSS_PLAYER_MESSGE);
}

void BurnBossModel::setDamageList(std::optional<std::vector<BurnBossDamageRow>> rows) {
  damageList_ = std::move(rows);
  raise(BURNBOSS_DAMAGE_LIST);
}

void BurnBossModel::setCoinList(std::optional<std::vector<BurnBossCoinRow>> rows) {
  coinList_ = std::move(rows);
  raise(BURNBOSS_COIN_LIST);
}

void BurnBossModel::setGainList(std::optional<std::vector<BurnBossGainRow>> rows) {
  // Times 0, 1, 2 become 2, 1, 0; an absent list skips the sort and is stored as absent.
  if (rows)
    std::stable_sort(rows->begin(), rows->end(),
                     [](const BurnBossGainRow& a, const BurnBossGainRow& b) { return a.time > b.time; });
  gainList_ = std::move(rows);
  raise(BURNBOSS_GAIN_LIST);
}

void BurnBossModel::selectWeapon(int32_t weapon) {
  weaponType = weapon;
  raise(BURNBOSS_SELECT_WEAPON, weapon);
}

const std::array<BurnBossWeapon, BurnBossModel::WEAPONS>& BurnBossModel::getWeapInfo() {
  init();
  return weapons_;
}

const std::vector<CsvRowPtr>& BurnBossModel::getShopList() {
  init();
  return shopList_;
}

void BurnBossModel::init() {
  if (inited_) return;
  inited_ = true;
  ++tableReads_;
  for (int32_t n = 1; n <= WEAPONS; ++n) {
    // Weapon numbers start at 1 and slots at 0, so BurnBoss_Weapon1 fills weapons_[0]. A missing
    // row leaves its slot's num and type at 0.
    auto& w = weapons_[static_cast<size_t>(n - 1)];
    if (auto row = CoefInfo::getRecord("BurnBoss_Weapon" + std::to_string(n))) {
      w.num = row->getInt32("Csv_Param1");
      w.type = row->getInt32("Csv_Param2");
    }
  }
  if (!CsvManager::Instance().isCsvInit()) return;
  // Keys for which BurnBossShopInfo has no record are left out, so the list can be shorter than
  // the table.
  if (const auto* list = CsvManager::Instance().coinStoreCsv().csvList())
    for (uint32_t key : list->keys())
      if (auto row = BurnBossShopInfo::getRecord(static_cast<int32_t>(key))) shopList_.push_back(row);
}

}  // namespace game
