#pragma once
#include <any>
#include <cstdint>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

// The battlefield's controller ("WORLDBOSS"): opening it builds a new battlefield, which is how the player
// comes back after every fight. Its calls go straight to the server, which decides what is allowed.
class WorldBossCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "WorldBossCtrl";

  static WorldBossCtrl& getInstance();
  WorldBossCtrl();

  void openView(std::any data = {}) override;
  // A fight against the boss: battle kind 3 (583).
  void fightBoss();
  // A fight against another player: battle kind 9 (597).
  void killPeople(int32_t actorId);
  // 590 with byte 1: clear the relive cooldown at once.
  void requiredLive();
  void inspire(int32_t isAll, int32_t type);
  // A result board waits for the next battlefield.
  void setRank();
};

// The entrance's controller ("WORLDBOSS_ENTRANCE").
class WorldBossEntranceCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "WorldBossEntranceCtrl";

  static WorldBossEntranceCtrl& getInstance();
  WorldBossEntranceCtrl();
};

}  // namespace game
