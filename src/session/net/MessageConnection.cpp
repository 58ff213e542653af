#include "session/net/MessageConnection.h"

#include "platform/core/Log.h"
#include "session/net/SMsgNo.h"

namespace game {

namespace log = platform::log;

void MessageConnection::dispatchMessageData(Order& order) {
  const int32_t id = order.MsgId;
  const MsgHandler* handler = SMsgNo::getMsg(id);
  if (!handler) {
    log::info("协议{}未处理", id);
    return;
  }
  try {
    (*handler)(order);
  } catch (const platform::EofError& e) {
    log::warn("message {}: body of {} bytes is shorter than its fields ({}); dropped", id, order.length(), e.what());
  } catch (const std::exception& e) {
    log::error("message {}: handler failed: {}; dropped", id, e.what());
  }
}

}  // namespace game
