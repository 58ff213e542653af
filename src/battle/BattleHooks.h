#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tables/csv/CsvRow.h"

namespace game {

class Card;

// What battle playback calls of the subsystems above it (campaign, towers, arena, camp war). Each default
// works on its own (a start value, a log line, or the request written as it goes on the wire); the owning
// subsystem's wiring fills its entries.
struct BattleHooks {
  static BattleHooks& instance();
  BattleHooks();

  template <class F, class... A>
  static void fire(const F& hook, A&&... args) {
    if (hook) hook(std::forward<A>(args)...);
  }

  // BarrierModel.setEnterNumList, then "mission_info_update" on the campaign model; the default logs.
  std::function<void(int32_t kind, std::vector<std::string> list)> setEnterNumList;
  // BarrierModel.cooldown: the battle cooldown in ms from now; the default logs.
  std::function<void(int64_t ms)> cooldown;
  // "Select_Box_Change" on the campaign model (a perfect-clear box was claimed); the default logs.
  std::function<void()> selectBoxChange;

  // --- campaign and towers ------------------------------------------------------------------------------------
  // BarrierModel.curFubenIsAuto, the campaign's auto-fight switch, and its setter (the battle top bar's box);
  // the defaults keep a flag of their own, off at the start.
  std::function<bool()> curFubenIsAuto;
  std::function<void(bool on)> setCurFubenIsAuto;
  // BarrierModel.getSelectBarrier: the campaign stage row chosen last; the default is none.
  std::function<CsvRowPtr()> selectBarrier;
  // BarrierModel.isWanShen: the stage was once won with a perfect result; the default is no.
  std::function<bool(int32_t stageId)> isWanShen;
  // BarrierCtrl's entry checks before an automatic fight: each answers true when the fight must not start, after
  // telling the player why. The defaults let the fight start (false).
  std::function<bool(int32_t stamina)> checkStamina;
  std::function<bool()> checkBag;
  std::function<bool(int32_t formationType)> checkLead;
  std::function<bool()> checkEnterNum;
  // TowerModel.getTowerInfoDes: the layer and floor texts of the tower fight; empty by default.
  struct TowerInfoDes {
    std::string layer;
    std::string level;
  };
  std::function<TowerInfoDes()> getTowerInfoDes;
  // TowerModel.getnextLevel: the floor to fight next; the default is the first floor, 1.
  std::function<int32_t()> towerNextLevel;
  // TowerModel.getNowLevel (the layer shown) and getCurrenBarrier (floors cleared in it); defaults 1 and 0.
  std::function<int32_t()> towerNowLevel;
  std::function<int32_t()> towerCurrenBarrier;
  // ProtocalTowerInfo.BattleTower: 161 with int32 level, int32 4.
  std::function<void(int32_t level)> battleTower;

  // --- arena and qualifying -----------------------------------------------------------------------------------
  // ArenaModel.rankHonourURLByLvCamp: the badge texture of a military rank; the default follows the arena's
  // rule ("rankHonour_a" or, from level 26 in camp 2, "rankHonour_b" with level + 1; "" from 26 in camp 0).
  std::function<std::string(int32_t level, int32_t camp)> rankHonourURLByLvCamp;
  // ArenaModel.ArenaTypeName: the name of the arena mode fought; empty by default.
  std::function<std::string()> arenaTypeName;
  // ProtocalArenaInfo.send_Race_Battle: 543 with int32 index (and the arena model not watching a report).
  std::function<void(int32_t index)> sendRaceBattle;
  // ProtocalArenaInfo.send_Race_Report: 551 with int32 report id (and the arena model watching a report).
  std::function<void(int32_t reportId)> sendRaceReport;
  // QualifyCtrl.ReqBattleReport: 868 with int32 id.
  std::function<void(int32_t id)> reqQualifyBattleReport;

  // --- camp war and bosses ------------------------------------------------------------------------------------
  // ProtocalFullWarInfo.sendWarFire: 482 with int32 enemy index.
  std::function<void(int32_t index)> sendWarFire;
  // ProtocalFullWarInfo.sendWarResport: 489 with int32 id.
  std::function<void(int32_t id)> sendWarResport;
  // ProtocalWorldBossInfo.fightWorldBoss: 583 with an empty body.
  std::function<void()> fightWorldBoss;
  // ProtocalWorldBossInfo.killOnePlayer: 597 with int32 player id.
  std::function<void(int32_t actorId)> killOnePlayer;
  // ProtocalBurnBossInfo.killBurnBoss: 808 with int32 attack type (and the type noted in the boss model).
  std::function<void(int32_t type)> killBurnBoss;

  // --- friends --------------------------------------------------------------------------------------------------
  // FriendModel.getFriendCardByByActorId: the friend-list entry's card of a player; none by default.
  std::function<std::shared_ptr<Card>(int32_t actorId)> getFriendCardByByActorId;
  // FriendModel.isLimit: true while the friend list has room (when full it shows why and answers false); by
  // default true.
  std::function<bool()> isLimit;
  // ProtocalFriendInfo.requestAddFriend: 382 with int32 actor id.
  std::function<void(int32_t actorId)> requestAddFriend;
};

}  // namespace game
