#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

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

// A row count the bytes left can hold, each row taking at least `width` bytes; nothing, with a log line, when it
// is negative or too large.
template <class Body>
std::optional<size_t> countOf(int32_t id, int32_t n, const Body& body, size_t width) {
  if (n < 0 || static_cast<size_t>(n) > body.bytesAvailable() / width) {
    platform::log::warn("message {}: count {} does not fit the {} bytes left; dropped", id, n, body.bytesAvailable());
    return std::nullopt;
  }
  return static_cast<size_t>(n);
}

}  // namespace game
