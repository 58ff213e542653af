#pragma once
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "session/net/Order.h"

namespace game {

// A message handler: reads the body of one received message from its first payload byte.
using MsgHandler = std::function<void(Order&)>;
// Message id to handler, filled once by the protocol handler classes.
using MsgMap = std::unordered_map<int32_t, MsgHandler>;

// The shape of a protocol handler class: a singleton whose init puts its handlers under their ids.
class IProtocal {
 public:
  virtual ~IProtocal() = default;
  virtual void init(MsgMap& map) = 0;
};

}  // namespace game
