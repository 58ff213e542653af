#pragma once
#include "session/net/IProtocal.h"

namespace game {

// The gold-tree prayer's message 253: an empty request, the result kind, gold and count back.
class ProtocalBlessTrees : public IProtocal {
 public:
  static ProtocalBlessTrees& getInstance();
  void init(MsgMap& map) override;
  void send_GoldTree_Pray();
  void onPray(Order& body);
};

}  // namespace game
