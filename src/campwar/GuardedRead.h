#pragma once
#include <cstdint>

#include "platform/core/ByteArray.h"
#include "platform/core/Log.h"

namespace game {

// Runs a message reader that takes its whole body before it changes anything; a body that ends inside a
// field is logged and dropped.
template <class F>
void guarded(int32_t id, F&& read) {
  try {
    read();
  } catch (const platform::EofError&) {
    platform::log::warn("message {}: body ends inside a field; dropped", id);
  }
}

}  // namespace game
