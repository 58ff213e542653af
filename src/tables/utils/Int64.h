#pragma once
#include <cstdint>

namespace game {

// A 64-bit identifier as two unsigned 32-bit halves, as it travels in message bodies (low half first).
struct Int64 {
  uint32_t low = 0;
  uint32_t high = 0;

  bool equal(const Int64& other) const { return low == other.low && high == other.high; }
  bool operator==(const Int64&) const = default;
};

}  // namespace game
