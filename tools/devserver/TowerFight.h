#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;

// The towers of one connection's role: the floor fight (each 161 asks for a wave of the floor, one monster
// group of its row a wave; the 162 after the last brings the progress and the loot; a refused 161 is
// answered with 153), the sweep of cleared floors (164 answered with 166 and 163, or 165), the layer reset
// (167) and the revive purchase (168). Each change is stored on the role and answered with the new progress.
class TowerFight {
 public:
  static constexpr int32_t kFloors = 50;
  static constexpr int32_t kFloors1 = 10;
  static constexpr int32_t kPurgatoryFirst = 1000;
  static constexpr int32_t kResetsPerDay = 4;
  static constexpr int32_t kFreeResets = 2;
  static constexpr int32_t kRevives = 3;
  static constexpr int32_t kSweepCooldownS = 28;  // the client asks every 30 s
  static constexpr int32_t kCooling = -3;
  static constexpr int32_t kNoStamina = -4;
  static constexpr int32_t kPerfectLevel = 2;

  // Where a floor id lies: the tower (0 trial, 1 purgatory), the layer 1-8 and the floor in it.
  struct Floor {
    int32_t tower = 0;
    int32_t layer = 1;
    int32_t floor = 1;
  };
  static std::optional<Floor> locate(int32_t floorId);

  std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body, int32_t now);

 private:
  std::vector<Message> fight(GameSession& session, const Bytes& body);
  std::vector<Message> sendWave(GameSession& session, const Role& role, const Floor& floor);
  std::vector<Message> sweep(GameSession& session, const Bytes& body, int32_t now);
  std::vector<Message> reset(GameSession& session, const Bytes& body);
  std::vector<Message> buyRevive(GameSession& session);
  // Loads the tower rows and prices of the pack's tables once.
  void loadTables(GameSession& session);
  // The floor is the next one of its layer, and the layer is reached.
  static bool isNext(const Role& role, const Floor& f);

  bool loaded_ = false;
  std::map<int32_t, std::vector<std::vector<int32_t>>> monsters_;  // floor id: the enemies of each wave
  std::map<std::string, int32_t> prices_;
  int32_t sweepCooldownEnd_ = 0;
};

}  // namespace devserver
