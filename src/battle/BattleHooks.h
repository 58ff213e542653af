#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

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
  // BarrierModel.curFubenIsAuto, the campaign's auto-fight switch; the default is its start value, off.
  std::function<bool()> curFubenIsAuto;
  // TowerModel.getnextLevel: the floor to fight next; the default is the first floor, 1.
  std::function<int32_t()> towerNextLevel;
  // ProtocalTowerInfo.BattleTower: 161 with int32 level, int32 4.
  std::function<void(int32_t level)> battleTower;

  // --- arena and qualifying -----------------------------------------------------------------------------------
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
};

}  // namespace game
