#pragma once
#include <array>
#include <cstdint>

#include "session/net/IProtocal.h"

namespace game {

class GoddessModel;
class Order;

// The goddess messages: eleven requests, and the readers of the 20 ids the server sends. Each body is read
// whole before the model changes; a short or malformed one is logged and dropped.
class ProtocalGoddessSystem : public IProtocal {
 public:
  static ProtocalGoddessSystem& getInstance();
  void init(MsgMap& map) override;

  // --- senders ----------------------------------------------------------------------------------------------
  void sendActiveGod(double cardguid);                          // 824
  void sendOpenGod(double cardguid);                            // 825
  void sendCloseGod(double cardguid);                           // 831
  void sendPromoteGod(double cardguid);                         // 827
  void sendActiveGodNeed(int32_t type = 7);                     // 829
  void sendActiveGodLock(double cardguid);                      // 830
  void sendSaveGodBuff(const std::array<double, 11>& arr);      // 833: guid, halo skill, buffs of slots 1 to 9
  void sendUpgrade(double guid, int32_t num);                   // 835
  void sendActiveStar();                                        // 836
  void sendRefineSpar(double guid, int32_t num, int32_t type);  // 837
  void sendFittleSkill(double guid, int32_t skillId);           // 838

  // --- handlers ---------------------------------------------------------------------------------------------
  void updateAll(Order& body);            // 821
  void updateOne(Order& body);            // 822
  void changeGod(Order& body);            // 823
  void activeGodNeed(Order& body);        // 829
  void activeGodLock(Order& body);        // 830
  void godCritOrUpgrade(Order& body);     // 832
  void godUpdateBuff(Order& body);        // 834
  void updateGoddessEnergy(Order& body);  // 839
  void updateActSkillId(Order& body);     // 1001

 private:
  static GoddessModel& model();
};

}  // namespace game
