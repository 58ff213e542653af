#pragma once
#include <cstdint>

#include "session/net/IProtocal.h"

namespace game {

// The egg lottery's messages 701 to 703: lucky and own lists, the smash and its result.
class ProtocalGoldenEggInfo : public IProtocal {
 public:
  static ProtocalGoldenEggInfo& getInstance();
  void init(MsgMap& map) override;

  void sendOpenHammer(int32_t kind = 0);
  void sendUseHammer(int32_t kind, int32_t type);

  void openHammerList(Order& body);      // 701
  void updateAllLuckyList(Order& body);  // 702
  void useHammerMessage(Order& body);    // 703
};

}  // namespace game
