#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "session/records/Player.h"
#include "shell/control/Controller.h"

namespace game {

class GameController;

// Owner of the player record. Blocks are applied at once; 300 ms after the last block of a burst it raises
// on the global bus one event per changed attribute (ids 33 to 91; type = the name, parameter = the new
// value), then "update_playerdata" with the record.
class PlayerCtrl : public Controller {
 public:
  static constexpr const char* UPDATE_PLAYERDATA = "update_playerdata";
  static constexpr const char* UPDATE_PLAYERCAPTAINCARD = "update_playercaptaincard";
  static constexpr const char* RESET_COUNT = "reset_count";
  static constexpr int64_t ANNOUNCE_DELAY_MS = 300;

  // The change-event type of each announced attribute is its name.
#define QUOR_PLAYER_EVENT(id, name, wire) static constexpr const char* name = #name;
  QUOR_PLAYER_ATTRS(QUOR_PLAYER_EVENT)
#undef QUOR_PLAYER_EVENT

  // The names whose changes are announced one by one: ids 33 to 91, in id order.
  static const std::array<std::string_view, 59> Player_Attr;

  static PlayerCtrl& getInstance();
  static bool exists();
  PlayerCtrl();
  ~PlayerCtrl() override;

  // The record: updated in place, never replaced.
  Player playerData;
  GameController& gameController;

  int32_t Player_PreLevel = 0;
  int32_t Player_PreExp = 0;

  // Applies one block (messages 181 and 188 of kind 2) and (re)starts the announcement timer.
  void refreshPlayer(Order& body);
  void checkChange();
  void refreshPlayerPreAttribute();
  bool isUpLevel() const;
  int32_t getCardMaxSize() const;
  bool isSelf(int32_t actorId) const;
  void updateCaptainCard();
  void resetCount();

  bool announcementPending() const { return timer_ != 0; }
  // The values last announced.
  const Player& announced() const { return old_; }

 private:
  void announce();

  Player old_;
  bool snapshotTaken_ = false;
  uint32_t timer_ = 0;
};

}  // namespace game
