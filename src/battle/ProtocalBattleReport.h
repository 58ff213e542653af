#pragma once
#include <cstdint>

#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The messages of battles and of the campaign: the fight requests and completions, the report and the loot
// of a fight, the campaign lists, refused fights, the perfect-clear box and revives between waves.
// 151, 152 and 158 have no handler here and are dropped with a log line.
class ProtocalBattleReport : public PendingProtocal {
 public:
  static constexpr int64_t RETRY_MS = 3000;
  static constexpr int64_t COOLDOWN_EXTRA_MS = 5000;

  static ProtocalBattleReport& getInstance();
  ProtocalBattleReport();
  void init(MsgMap& map) override;

  // --- senders ----------------------------------------------------------------------------------------------
  void sendBattleBarrier(int32_t barrierId, int32_t num);          // 141
  void sendBattleComplete();                                       // 142, no wait indicator
  void pvpBattleComplete();                                        // 142
  void towerBattleComplete();                                      // 162
  void sendGetBox(int32_t barrierId);                              // 169
  void sendCardRelive(int32_t type, int32_t cardId, int32_t pos);  // 303

  // --- handlers ---------------------------------------------------------------------------------------------
  void backBattleRepor(Order& body);     // 145
  void barrierInfo(Order& body);         // 146
  void backReward(Order& body);          // 149
  void backBattleFailed(Order& body);    // 153
  void backGainPerfectBox(Order& body);  // 169
  void reliveResponse(Order& body);      // 307

  bool retryPending() const;

 private:
  void retry();
};

}  // namespace game
