#pragma once
#include <any>
#include <cstdint>
#include <memory>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class ArenaModel;

// The arena's controller ("AREAN_SCREEN"): opens the arena on a tab (asking for its state on every call) and
// runs the two challenge flows that decide whether a fight is free or costs diamonds.
class ArenaCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "ArenaCtrl";
  static constexpr const char* FIGHT_TITLE = "竞技场";
  // One more ladder challenge, and a bought room challenge up to ten a day.
  static constexpr int32_t LADDER_BUY_PRICE = 20;
  static constexpr int32_t ROOM_BASE_PRICE = 20;

  static ArenaCtrl& getInstance();
  ArenaCtrl();

  // tab: 0 ladder, 1 mixed rooms, 2 domain rooms.
  void openView(std::any tab = {}) override;
  void requestInitArenaData();
  // The ladder challenge, after the list's own checks and its choice of target.
  void arenaChallengingTimes();
  // The room challenge: 0 domain, 2 mixed; the room is in the model's cur* fields.
  void challengingTimesTip(int32_t roomType);
  // The price of a bought room challenge for the day's count.
  static int32_t roomPrice(int32_t dayCount);
  void dispose() override;

 private:
  static ArenaModel& model();
  void requestRoomFight();
};

}  // namespace game
