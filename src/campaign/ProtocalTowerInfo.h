#pragma once
#include <cstdint>

#include "session/net/IProtocal.h"

namespace game {

// The towers' messages: the senders of a floor fight (161), a sweep (164), a layer reset (167) and a revive
// purchase (168), and the readers of the progress report (163), a refused sweep (165) and a swept floor's
// loot (166). A body that ends inside a field is logged and dropped; the models stay as they were.
class ProtocalTowerInfo : public IProtocal {
 public:
  static ProtocalTowerInfo& getInstance();
  void init(MsgMap& map) override;

  // --- senders ----------------------------------------------------------------------------------------------
  void BattleTower(int32_t barrierId);                                     // 161
  void SweepTower(int32_t barrierId, int32_t autoSell, int32_t useMoney);  // 164
  void resetLayer(int32_t layer, int32_t type);                            // 167
  void buyReviveTimes();                                                   // 168

  // --- handlers ---------------------------------------------------------------------------------------------
  void BackBattleTowerInfo(Order& body);       // 163
  void BackSweepTowerFailed(Order& body);      // 165
  void BackUpdateSweepTowerInfo(Order& body);  // 166

 private:
  // The reset count last passed on to the daily counters.
  int32_t dailyResets_ = 0;
};

}  // namespace game
