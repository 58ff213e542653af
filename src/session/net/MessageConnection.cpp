/*
 * Finds the handler for a message id, runs it on the body and turns its standard exceptions into
 * log lines, so the caller can go on with the next message.
 */
#include "session/net/MessageConnection.h"

#include "platform/core/Log.h"
#include "platform/core/LoopWatch.h"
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
  platform::LoopWatch::setWork("message", id);
  try {
    (*handler)(order);
    if (order.textsCut() > 0)
      log::warn("message {}: {} text(s) longer than their fields were cut to fit", id, order.textsCut());
  } catch (const platform::EofError& e) {
    // Dropped means the rest is not read; whatever the handler stored before the exception stays.
    log::warn("message {}: body of {} bytes is shorter than its fields ({}); dropped", id, order.length(), e.what());
  } catch (const RangeError& e) {
    log::warn("message {}: {}; dropped", id, e.what());
  } catch (const std::exception& e) {
    log::error("message {}: handler failed: {}; dropped", id, e.what());
  }
  // Reached after a failed handler too, so the message label never outlives its message.
  platform::LoopWatch::setWork("network");
}

}  // namespace game
