#pragma once
#include "platform/core/ByteArray.h"
#include "session/net/Order.h"

namespace fuzz {

// Runs a reader as the dispatcher runs a handler: a body that ends inside a field, or a number outside the
// range its field may hold, drops the message there. Anything else that escapes is a fault and stops the run.
template <class F>
void atMessageBoundary(F&& read) {
  try {
    read();
  } catch (const platform::EofError&) {
  } catch (const game::RangeError&) {
  }
}

}  // namespace fuzz
