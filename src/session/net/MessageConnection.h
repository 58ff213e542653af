#pragma once
#include "session/net/Order.h"
#include "shell/control/Controller.h"

namespace game {

// Hands each received message to the handler registered for its id.
class MessageConnection : public Controller {
 public:
  // An id without a handler is logged and dropped; a handler that fails on a short or malformed body is
  // logged and the message dropped, and the next messages still go through.
  void dispatchMessageData(Order& order);
};

}  // namespace game
