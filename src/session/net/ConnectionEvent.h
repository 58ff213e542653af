#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "session/net/Order.h"

namespace game {

// What the game connection raises.
class ConnectionEvent : public platform::Event {
 public:
  static constexpr const char* CONN_SUCCESS = "connSuccess";
  static constexpr const char* CONN_FAILD = "connFaild";
  static constexpr const char* RECEIVE_MESSAGE = "receiveMessage";

  // Failure kinds of CONN_FAILD.
  static constexpr const char* IO_ERROR = "ioError";
  static constexpr const char* SECURITY_ERROR = "securityError";
  static constexpr const char* CLOSE_ERROR = "closeError";

  explicit ConnectionEvent(std::string type) : platform::Event(std::move(type)) {}

  std::string faildType;       // CONN_FAILD
  std::shared_ptr<Order> msg;  // RECEIVE_MESSAGE: MsgId set, read position at the first payload byte
};

}  // namespace game
