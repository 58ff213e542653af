/*
 * Declares the link between the capsule machines' messages and TurnEggModel: init registers the
 * handlers, the two send methods write requests, and each handler turns one incoming body into
 * calls on the model.
 */
#pragma once
#include <cstdint>

#include "session/net/IProtocal.h"

namespace game {

// The capsule machines' messages 1041 to 1046.
class ProtocalLuckyEggInfo : public IProtocal {
 public:
  static ProtocalLuckyEggInfo& getInstance();
  void init(MsgMap& map) override;

  void sendOpenEgg();
  void useLuckyEgg(int32_t machineId, int32_t eggType);

  void openEggInfo(Order& body);            // 1041
  void useLuckyEggInfo(Order& body);        // 1042
  void allLuckyEggListInfo(Order& body);    // 1043
  void luckyBigPrizeListInfo(Order& body);  // 1044
  void bigPrizeListInfo(Order& body);       // 1045
  void curCountInfo(Order& body);           // 1046
};

}  // namespace game
