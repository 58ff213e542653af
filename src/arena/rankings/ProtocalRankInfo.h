#pragma once
#include <cstdint>
#include <optional>

#include "arena/rankings/RankInfo.h"
#include "session/net/IProtocal.h"

namespace game {

class Order;
class RankModel;

// The leaderboards' messages: the board requests 461 to 468 and 470, the board replies 461 to 468 and the
// call-board update 474, whose notices go to the feature that owns their type. A body whose count it cannot
// hold, or that ends inside a row, is logged and dropped with the model unchanged.
class ProtocalRankInfo : public IProtocal {
 public:
  static ProtocalRankInfo& getInstance();
  void init(MsgMap& map) override;

  void send_Level(int32_t type);
  void send_Honour(int32_t type);
  void send_FightPower(int32_t type);
  void send_EliteBarrier(int32_t type);
  void send_CardQuanlity(int32_t type);
  void send_Equipment(int32_t type);
  void send_Lottery(int32_t type);
  void send_TowerPos(int32_t type);
  void send_AttackWins(int32_t begin, int32_t end);

  // Reads a board reply of msgId (461 to 468 or 470) whole; on success writes the own place and trend and
  // returns the rows, fresh records each. nullopt (logged) when the body does not hold what it announces.
  static std::optional<std::vector<RankInfo>> readBoard(int32_t msgId, Order& body);

  void backBoard(int32_t msgId, Order& body);  // 461 to 468
  void backCallBoard(Order& body);             // 474

 private:
  static RankModel& model();
};

}  // namespace game
