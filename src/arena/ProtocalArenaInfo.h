/*
 * Declares the arena's traffic with the server: callers invoke a sender, and the reply later comes
 * back as an Order body to the reader of the same number. The two sides don't pair up fully: 503,
 * 509, 510 and 545 to 549 have a reader but no sender, while 507, 542, 543, 544 and 551 have a
 * sender but no reader. Code that sends one of the latter must look for the outcome in another
 * message.
 */
#pragma once
#include <cstdint>

#include "session/net/IProtocal.h"

namespace game {

// Forward declarations are enough here, since the header uses both classes only by reference.
class ArenaModel;
class Order;

// The arena's messages: the senders of 501 to 511 and 541 to 551 and the readers of their replies. Each body
// is read whole before the model changes; a short or cut one is logged and dropped.
class ProtocalArenaInfo : public IProtocal {
 public:
  static ProtocalArenaInfo& getInstance();
  void init(MsgMap& map) override;

  // --- senders ----------------------------------------------------------------------------------------------
  void sendArena();                                                              // 501
  void requestRoomListData(int32_t begin, int32_t end);                          // 502
  void requestEnterBattle(int32_t roomType, int32_t roomId, int32_t difficult);  // 504
  // HonorView disables its salary button just before this call, so the screen relies on an answer
  // to open it again.
  void receiveMoney();                                                           // 505
  void sendReceiveHonour();                                                      // 506, then 501
  // HonorView checks the player's honour against the rank table before calling this. 507 has no
  // reader below; the 501 that follows it is read by updateArenaData.
  void upgradeMilitaryRank();                                                    // 507, then 501
  void sendOutRoom(int32_t roomType);                                            // 508
  void sendRankReceiveHonour();                                                  // 511
  void send_UpdateWorldHeroes();                                                 // 541
  void enterArena();                                                             // 542
  void send_Race_Battle(int32_t index);                                          // 543
  void send_BuyTimes(int32_t count = 1);                                         // 544
  void send_BuyCD();                                                             // 550
  void send_Race_Report(int32_t reportId);                                       // 551

  // --- readers ----------------------------------------------------------------------------------------------
  void updateArenaData(Order& body);      // 501
  void updateArenaNodes(Order& body);     // 502
  void UpdateHonour(Order& body);         // 503
  void endBattle(Order& body);            // 504
  void updateGainRank(Order& body);       // 505
  void receiveHonourResult(Order& body);  // 506
  void outRoom(Order& body);              // 508
  void RankUpdate(Order& body);           // 509
  void RankUpdateHonour(Order& body);     // 510
  void RankGainHonour(Order& body);       // 511
  void UpdateWorldHeroes(Order& body);    // 541
  void UpdateRaceInfo(Order& body);       // 545
  void UpdateRaceTargets(Order& body);    // 546
  void UpdateRaceRecords(Order& body);    // 547
  void Announce(Order& body);             // 548
  void TargetChanged(Order& body);        // 549
  void BuyCD(Order& body);                // 550

 private:
  static ArenaModel& model();
};

}  // namespace game
