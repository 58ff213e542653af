#pragma once
#include <cstdint>

#include "session/net/IProtocal.h"

namespace game {

class Order;
class WorldBossModel;

// The world boss messages 581 to 599. Each reader takes its whole body before the model changes; a cut or
// short body, or a count its bytes cannot hold, is logged and dropped with the model as it was.
class ProtocalWorldBossInfo : public IProtocal {
 public:
  static ProtocalWorldBossInfo& getInstance();
  void init(MsgMap& map) override;

  // --- senders ----------------------------------------------------------------------------------------------
  void intoWorldBoss();                              // 581
  void outWorldBoss();                               // 582
  void fightWorldBoss();                             // 583
  void requiredState(int32_t num);                   // 590
  void killOnePlayer(int32_t desActorId);            // 597
  void inspireMessage(int32_t isAll, int32_t type);  // 588

  // --- readers ----------------------------------------------------------------------------------------------
  void BackStartTimeInfo(Order& body);            // 584
  void BackChangeScenceInfo(Order& body);         // 585
  void BackUpdateBossHpInfo(Order& body);         // 586
  void BackUpdateCampPlayerNumInfo(Order& body);  // 587
  void BackUpdatePlayerInspireInfo(Order& body);  // 588
  void BackUpdateInspireListInfo(Order& body);    // 589
  void BackCleanCDInfo(Order& body);              // 590
  void BackUpdateCampDamageInfo(Order& body);     // 591
  void BackUpdateDamageOrderInfo(Order& body);    // 592
  void BackUpdatePlayerInfo(Order& body);         // 593
  void BackUpdateBossInfo(Order& body);           // 594
  void BackRewordListInfo(Order& body);           // 595
  void BackCountDownInfo(Order& body);            // 596
  void BackPkListInfo(Order& body);               // 598
  void BackPkNoticeInfo(Order& body);             // 599

  // 596's values, kept and not shown.
  int32_t countDownTime = 0;
  int32_t countDownNextScene = 0;

 private:
  static WorldBossModel& model();
};

}  // namespace game
