#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

// The protocol handler class of friends and help-battle friends. Its handlers belong to friends, mail and chat, which
// is not built yet: the ids are registered and their messages dropped with a log line until that subsystem takes the
// class over.
class ProtocalFriendInfo : public PendingProtocal {
 public:
  static ProtocalFriendInfo& getInstance() { return platform::Singleton<ProtocalFriendInfo>::getInstance(); }
  ProtocalFriendInfo()
      : PendingProtocal("ProtocalFriendInfo", {154, 155, 310, 381, 389, 390, 391, 392, 395, 396, 398, 399, 412}) {}
};

}  // namespace game
