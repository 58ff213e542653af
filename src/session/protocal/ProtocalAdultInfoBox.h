#pragma once
#include "platform/core/Singleton.h"
#include "session/net/IProtocal.h"

namespace game {

// Registered with the dispatch table like every handler class; it handles and sends nothing.
class ProtocalAdultInfoBox : public IProtocal {
 public:
  static ProtocalAdultInfoBox& getInstance() { return platform::Singleton<ProtocalAdultInfoBox>::getInstance(); }
  void init(MsgMap&) override {}
};

}  // namespace game
