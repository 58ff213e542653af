#pragma once
#include <cstdint>

#include "session/net/IProtocal.h"

namespace game {

class FullWarModel;
class Order;

// The full war's messages 481 to 490, the formation answer 309 and the warrior board's answer 470. A reader takes
// its whole body before the model changes: a count the body cannot hold, or a body cut inside a field, is logged
// and dropped with the model as it was.
class ProtocalFullWarInfo : public IProtocal {
 public:
  static ProtocalFullWarInfo& getInstance();
  void init(MsgMap& map) override;

  // --- senders ----------------------------------------------------------------------------------------------
  void sendWarUpdate();                  // 481
  void sendWarFire(int32_t index);       // 482
  void sendCampKills();                  // 485
  void sendSelfWarNode();                // 486
  void sendWarResport(int32_t id);       // 489: actor id, or barrier id of an NPC
  void sendTimesResport(int32_t count);  // 490

  // --- readers ----------------------------------------------------------------------------------------------
  void backWarUpdate(Order& body);         // 481
  void backWarFire(Order& body);           // 482
  void backWarReplace(Order& body);        // 483
  void backCampKills(Order& body);         // 485
  void backWarNode(Order& body);           // 486
  void backGain(int32_t id, Order& body);  // 487, 488
  void backBuyTimes(Order& body);          // 490
  void backFormation(Order& body);         // 309
  void backAttackWins(Order& body);        // 470

 private:
  static FullWarModel& model();
};

}  // namespace game
