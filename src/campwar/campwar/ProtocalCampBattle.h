#pragma once
#include <cstdint>

#include "session/net/IProtocal.h"

namespace game {

class Order;

// The camp war messages 561 to 572. Each reader takes its whole body before the model changes: a body cut
// inside a field or inside a row is logged and dropped with the model as it was.
class ProtocalCampBattle : public IProtocal {
 public:
  static ProtocalCampBattle& getInstance();
  void init(MsgMap& map) override;

  // --- senders ----------------------------------------------------------------------------------------------
  void send_CampWar_PlayerEnter(int32_t type);  // 561
  void send_CampWar_PlayerLeave();              // 562
  void send_CampWar_Inspire(int32_t kind);      // 563: 0 diamonds, 1 gold

  // --- readers ----------------------------------------------------------------------------------------------
  void Inspire(Order& body);            // 563
  void AddPlayer(Order& body);          // 564
  void RemovePlayer(Order& body);       // 565
  void UpdatePlayerState(Order& body);  // 566
  void BattleReport(Order& body);       // 567
  void UpdateMaxCW(Order& body);        // 568
  void UpdatePlayerData(Order& body);   // 569
  void EmptyBattleReport(Order& body);  // 570
  void UpdateBlessData(Order& body);    // 571
  void UpdateRound(Order& body);        // 572

  // The round of the last 572, waiting for the next kept report.
  int32_t pendingRound = 0;
};

}  // namespace game
